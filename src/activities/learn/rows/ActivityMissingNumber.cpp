/*
 * Asks for the hidden number of an evenly spaced line. Each question draws a line, lays its cards
 * over the ticks of a ruler that start() adds once, and hands the choices to raiseRow, which
 * judges the taps. The line has to be laid first, because the right choice flies to where the
 * hidden card lies.
 */
#include "activities/learn/rows/ActivityMissingNumber.h"

#include <algorithm>

#include "activities/learn/Ruler.h"
#include "activities/learn/rows/NumberQuestions.h"
#include "app/AppState.h"
#include "app/language/I10l.h"
#include "engine/Random.h"
#include "play/host/ActivityHost.h"
#include "toolkit/ItemBatch.h"

namespace plimble {
namespace {

/// Each is a sound id and, after "question", a string key.
constexpr std::array kWordings{"WhatMissing", "WhatNext", "findMissingNumber"};
constexpr int kAlternativeThreshold = 70;
constexpr double kLineScale = 0.6;
constexpr double kChoiceScale = 0.7;

}  // namespace

void ActivityMissingNumber::start() {
    const double length = screen.screenW - 4 * consts::screenEdge;
    ruler_ = addRuler(app, layer, length, NumberLine{}.values.size()).at(screen.center + Vec2{-length / 2, 24});
    startWithBalloons({120, -160}, 240);
}

void ActivityMissingNumber::buildQuestion() {
    const NumberLine line = drawNumberLine(random, host.level());
    showLine(line);

    const double pitch = screen.screenW / 6;
    AnswerRow row{
        .place = {.first = {screen.sceneX + pitch + 180, screen.maxContentY - 120}, .pitch = pitch, .depth = 120},
        .answer = static_cast<std::size_t>(std::ranges::find(line.choices, line.answer()) - line.choices.begin()),
        .rightMove = {.position = cards_[line.gap]->position(), .scale = kLineScale},
        .spokenAnswer = {spokenNumber(line.answer())}};
    for (const int value : line.choices) row.choices.push_back(addCard(value, kChoiceScale));
    // The prompt is drawn now and kept by value, as `line` is gone by the time the last choice has
    // risen.
    raiseRow(row, [this, prompt = drawPrompt(line)] { ask(prompt); });
}

void ActivityMissingNumber::showLine(const NumberLine& line) {
    cards_.clear();
    for (const int value : line.values) {
        // cards_ grows by one each time round, so its size is the index of this value. The ruler's
        // first child is passed over: the third value takes child 3.
        const Bounds tick = ruler_->children()[cards_.size() + 1]->bounds();
        // The answer's card is laid but unseen, which gives the gap a position. The values all
        // differ, so no other card is hidden.
        const Ref<> card = addCard(value, kLineScale).with({.alpha = value == line.answer() ? 0 : 1, .id = "onLine"});
        cards_.push_back(card.at(tick.center().x, tick.top - card->contentHeight() / 2));
    }
}

Ref<> ActivityMissingNumber::addCard(int value, double scale) {
    return utils::CreateItemBatch(app, question, value, {.contentType = ContentType::Number}).with({.scale = scale});
}

Prompt ActivityMissingNumber::drawPrompt(const NumberLine& line) {
    // Three draws in ten take the last wording. The others ask what comes next if the gap ends the
    // line, and what is missing if it does not.
    const int wording = random.draw(1, 10) > 7 ? 2 : line.gap + 1 == line.values.size() ? 1 : 0;
    const std::string id = kWordings[wording];
    return {.text = app.i10l().getString("question" + id),
            .color = gameColorOf(line.answer()),
            .lines = {id},
            .alternativeThreshold = repeatsTopic(wording) ? std::optional{kAlternativeThreshold} : std::nullopt};
}

Ref<> ActivityMissingNumber::getSampleObj() { return random.pick(cards_); }

}  // namespace plimble
