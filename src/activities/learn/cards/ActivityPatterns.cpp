/*
 * Shows a repeating row of pictures with one hidden behind a question mark, then raises one card
 * for each unit of the pattern. The question is worded before the cards rise but asked only once
 * the last is up. A right tap fades the hidden picture in and the mark out. The row's pictures are
 * kept for that and as samples to point at.
 */
#include "activities/learn/cards/ActivityPatterns.h"

#include "activities/learn/RisingRow.h"
#include "activities/learn/cards/Pattern.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/language/I10l.h"
#include "engine/Random.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"
#include "toolkit/ItemBatch.h"

namespace plimble {
namespace {

/// Each is a sound id and, after "question", a string key.
constexpr std::array kWordings{"WhatMissing", "WhatNext", "WhatItemMissing"};
constexpr int kAlternativeThreshold = 70;
constexpr int kQuestionMarkFrame = 14;
constexpr double kRowY = 300;

/// The same in the row and on a card, so that a child can match the sizes.
Ref<> addPicture(App& app, const Ref<Group>& parent, ContentType content, const PatternUnit& unit) {
    const double scale = (content == ContentType::Toy ? 0.45 : content == ContentType::Sweet ? 1.2 : 0.9) * unit.scale;
    return utils::addItemPicture(app, parent, unit.picture, {.contentType = content, .colorIdx = unit.color}, scale)
        .with({.rotation = unit.turn});
}

}  // namespace

void ActivityPatterns::buildQuestion() {
    const Pattern pattern = drawPattern(random, host.currLevelIndex());
    showRow(pattern);
    raiseCards(pattern, drawPrompt(pattern));
}

void ActivityPatterns::showRow(const Pattern& pattern) {
    const auto length = static_cast<double>(pattern.length);
    const double pitch = (screen.screenW - consts::screenEdge) / length;
    // The group starts half the row's length left of the centre: five pictures with a pitch of 100
    // begin 200 to the left and end 200 to the right.
    const auto row = question->add().at(screen.center.x - pitch * (length - 1) / 2, kRowY).with({.id = "pattern"});
    for (std::size_t i = 0; i < pattern.length; ++i) {
        addPicture(app, row, pattern.content, pattern.at(i))->setX(pitch * static_cast<double>(i));
    }
    // Taken before the question mark joins the row, so that the list holds just the pictures and
    // its indexes match the pattern's.
    pictures_ = row->children();
    // Made transparent rather than removed, so it still gives the mark its place and can be faded
    // in later.
    hidden_ = pictures_[pattern.gap].with({.alpha = 0});
    questionMark_ = app.assetLoader().NewImage(row, "shapes", {.frame = kQuestionMarkFrame});
    questionMark_.at(hidden_->position()).with({.color = consts::getColorBlackDim(), .id = "gap"});
}

void ActivityPatterns::raiseCards(const Pattern& pattern, const Prompt& prompt) {
    // The pattern keeps its own order; this shuffled copy decides which card shows which unit, and
    // the two lists stay in step by index.
    std::vector<PatternUnit> units = pattern.units;
    random.shuffle(units);
    std::vector<Ref<>> cards;
    for (const PatternUnit& unit : units) {
        const auto card = question->add();
        app.assetLoader().NewImage(card, "card");
        addPicture(app, card, pattern.content, unit);
        cards.push_back(card);
    }

    const double pitch = screen.screenW / 5;
    // The lambda copies the cards, units, pattern and prompt, as it may run after this method has
    // returned.
    raiseInTurn(cards, {.first = {screen.sceneX + pitch + 90, screen.maxContentY - 160}, .pitch = pitch},
                [=, this](std::size_t i) {
                    // Judged by value, not by position: if two units were equal, both of their
                    // cards would count as right.
                    offer(cards[i], units[i] == pattern.answer());
                    // The question waits for the last card, and the wake check starts afresh with
                    // it.
                    if (i + 1 < cards.size()) return;
                    ask(prompt);
                    host.resetWakeCheck();
                });
}

Prompt ActivityPatterns::drawPrompt(const Pattern& pattern) {
    // A draw of 1 to 29 asks for the missing item wherever the gap is. Otherwise a gap at the end
    // asks what comes next, and one further in what is missing: with 6 pictures, gap 5 is the
    // last, since gaps count from 0.
    const int wording = random.draw(1, 100) < 30 ? 2 : pattern.gap + 1 == pattern.length ? 1 : 0;
    const std::string id = kWordings[wording];
    return {.text = app.i10l().getString("question" + id),
            .color = random.pick(consts::gameColors),
            .lines = {id},
            .alternativeThreshold = repeatsTopic(wording) ? std::optional{kAlternativeThreshold} : std::nullopt};
}

void ActivityPatterns::onRightCardTapped() {
    hidden_->tween({.alpha = 1, .time = consts::appearDuration});
    questionMark_->tween({.alpha = 0, .time = consts::appearDuration});
}

Ref<> ActivityPatterns::getSampleObj() {
    const Ref<>& picture = random.pick(pictures_);
    // The hidden picture has alpha 0 until the right card is tapped, so the question mark stands
    // in for it.
    return picture->alpha() > 0 ? picture : questionMark_;
}

}  // namespace plimble
