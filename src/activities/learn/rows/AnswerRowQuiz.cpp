/*
 * Runs a question from its building to its answer for the activities that offer a row of choices.
 * popQuestion clears the old question and has the subclass build the next, which ends in raiseRow.
 * From there each tap goes through judge to accept or refuse, both of which read the stored row. A
 * wrong choice leaves the others open, while the right one locks the row until the next
 * popQuestion.
 */
#include "activities/learn/rows/AnswerRowQuiz.h"

#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

/// Between the start of the spoken answer and the praise.
constexpr Millis kPraiseDelay = 300ms;

}  // namespace

void AnswerRowQuiz::popQuestion() {
    locked_ = false;
    clearQuestion();
    buildQuestion();
    host.onPopQuestion();
}

Ref<> AnswerRowQuiz::addCloud(const std::string& label, const CloudLook& look) {
    const auto choice = question->add();
    const std::string cloud = "cloud" + std::to_string(look.firstCloud + random.draw(0, 1));
    app.assetLoader().NewImage(choice, cloud, {.scale = look.scale})->setY(look.drop);
    ui::newText(app, choice, label,
                {.size = look.fontSize, .color = consts::getIntroGoColor(), .font = app.consts().gameFontName});
    return choice;
}

void AnswerRowQuiz::raiseRow(const AnswerRow& row, Callback onRisen) {
    // Kept because the taps come after the caller's row is gone, and they find their choice by its
    // index in this copy.
    row_ = row;
    raiseInTurn(row.choices, row.place, [this, onRisen = std::move(onRisen)](std::size_t i) {
        row_.choices[i].with({.id = "choice"})->whenTapped([this, i] { judge(i); });
        // Earlier choices can already be tapped while the later ones rise; what follows waits for
        // the last.
        if (i + 1 < row_.choices.size()) return;
        host.resetWakeCheck();
        if (onRisen) onRisen();
    });
}

void AnswerRowQuiz::judge(std::size_t index) {
    if (locked_) return;
    host.resetWakeCheck();
    index == row_.answer ? accept(row_.choices[index]) : refuse(row_.choices[index]);
}

void AnswerRowQuiz::accept(const Ref<>& choice) {
    locked_ = true;  // a second tap would count the answer twice
    app.music().playEventSound("partPick");
    const auto sayAnswer = [this] { app.music().speak(*question, row_.spokenAnswer); };
    if (row_.speaksAtOnce) sayAnswer();

    Sequence steps = question->sequence().tween(choice, row_.rightMove);
    // Without a voice the praise follows the move directly. With one, the answer is begun and the
    // praise comes 300 ms later.
    if (!row_.speaksAtOnce && screen.voiceOver) steps.call(sayAnswer).wait(kPraiseDelay);
    steps.call([this] { host.onCorrectAnswer(); });
}

void AnswerRowQuiz::refuse(const Ref<>& choice) {
    choice->swallowInput();  // it costs one star, however often it is tapped while it falls
    app.music().playEventSound("partReturn");
    host.onWrongAnswer();
    choice->tween({.dy = row_.sink, .alpha = 0, .thenRemove = true});
}

}  // namespace plimble
