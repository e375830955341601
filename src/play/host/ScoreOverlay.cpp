/*
 * Keeps the count of questions and stars and draws both. `onPopQuestion` opens a question and
 * clears its misses, the answer calls change the stars, and `onAnswerComplete` books what was
 * earned. `misses_` picks the star that changes next and decides on the success sound, while
 * `wrongAnswers_` alone lowers the default earnings. Unseen calls keep the counts right but leave
 * the stars as they are drawn.
 */
#include "play/host/ScoreOverlay.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "engine/text/Text.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kStarScale = 0.75;
constexpr double kStarStep = 48;
// One flight for each star, by index: up to the left, almost straight up, up to the right.
constexpr std::array kFlights{Vec2{-100, -100}, Vec2{-20, -100}, Vec2{100, -100}};
constexpr Millis kFlightTime = 450ms;

}  // namespace

// Stays transparent until a question is shown. The captures build the totals and the stars once,
// and `showTotals` comes last because it needs the texts that `addTotals` makes.
ScoreOverlay::ScoreOverlay(Group& parent, const Ref<>& backButton) : Group(parent) {
    setAlpha(0);
    utils::nowAndOnResize(
        this, [&screen = App::of(*this).state(), backButton, totals = addTotals(), stars = addStars()] {
            totals->setPosition({screen.center.x, backButton->y()});
            stars->setPosition({screen.maxContentX - 32 - 1.5 * kStarStep, backButton->y() + 112 + kStarStep / 2});
        });
    showTotals();
}

Ref<Group> ScoreOverlay::addTotals() {
    App& app = App::of(*this);
    const TextParams style{.size = consts::messageTitleFontSize,
                           .color = consts::getDarkGreenColor(),
                           .font = app.consts().gameFontName,
                           .halo = true};
    const auto row = add().with({.anchor = anchor::kCenter});
    const double left = app.assetLoader().NewImage(row, "starFull", {.scale = kStarScale})->width() / 2 + 10;
    starText_ = ui::newText(app, row, "", style).at(left, 0).with({.anchor = anchor::kLeft, .id = "starCount"});
    correctText_ = ui::newText(app, row, "", style).with({.anchor = anchor::kLeft});
    return row;
}

Ref<Group> ScoreOverlay::addStars() {
    App& app = App::of(*this);
    const auto cluster = add();
    for (int i = 0; i < kStars; ++i) {
        Star& star = stars_[i];
        // Gives (-48, 0), (0, -48) and (48, 0): a triangle with the middle star on top.
        star.home = {(i - 1) * kStarStep, i == 1 ? -kStarStep : 0};
        star.view = cluster->add().at(star.home);
        star.full = app.assetLoader().NewImage(star.view, "starFull", {.scale = kStarScale});
        // Added after the full star, so it lies over it. At full alpha it covers the star, which
        // is how reversed stars look empty.
        star.empty = app.assetLoader().NewImage(star.view, "starEmpty", {.scale = kStarScale}).with({.alpha = 0});
    }
    return cluster;
}

void ScoreOverlay::showTotals() {
    constexpr double kColumn = 80, kLeastGap = 24;
    starText_->setText(std::to_string(totals_.starCount));
    correctText_->setText(App::of(*this).i10l().getString("correctAnsNum") + std::to_string(totals_.correctCount));
    // A star count 50 wide leaves the second text 80 to the right; one 90 wide pushes it to 90 +
    // 24 = 114.
    correctText_->setX(starText_->x() + std::max(kColumn, starText_->width() + kLeastGap));
}

void ScoreOverlay::onPopQuestion(Show show) {
    misses_ = reversed_ ? kStars : 0;
    wrongAnswers_ = 0;
    ++totals_.qCount;
    if (show == Show::Unseen) return;

    setAlpha(1);
    for (const Star& star : stars_) {
        // Stars of the last question may still be flying off, and those tweens would go on moving
        // and fading them after the reset.
        for (const Ref<>& part : {Ref<>{star.view}, star.full, star.empty}) part->cancelAll();
        star.view.at(star.home)->setAlpha(1);
        star.full->setAlpha(1);
        star.empty->setAlpha(reversed_ ? 1 : 0);
    }
}

// In reverse the stars fill from the last to the first, as `misses_` goes from 3 to 0, and right
// answers after that play the sound. In the usual order a right answer after a miss does nothing
// here.
void ScoreOverlay::onCorrectAnswer() {
    if (misses_ == 0) {
        after(1ms, [this] { App::of(*this).music().playSuccessEventSound(); });
    } else if (reversed_) {
        stars_[--misses_].empty->tween({.alpha = 0});
    }
}

void ScoreOverlay::onWrongAnswer() {
    ++wrongAnswers_;
    // Past three misses no star is left to empty, but the wrong answer has been counted. In
    // reverse this empties the star that was filled last.
    if (misses_ < kStars) {
        const Star& star = stars_[misses_++];
        star.full->tween({.alpha = 0});
        star.empty->tween({.alpha = 1});
    }
    after(consts::defDuration, [this] { App::of(*this).music().playFailureEventSound(); });
}

// Given `points` are taken as they are. Otherwise, from a default of 3, two wrong answers leave 1
// star, and five count as three and leave 0.
void ScoreOverlay::onAnswerComplete(std::optional<int> points, Show show) {
    // Reversed stars fill up as the answers come, and the answer that completes the question may come before its
    // own star is filled: what is earned is what was not missed.
    const int earned = points.value_or(std::max(0, consts::defaultQuestionStarValue - std::min(wrongAnswers_, kStars)));
    ++totals_.correctCount;
    totals_.starCount += earned;
    App::of(*this).character().updateGameResults(1, 1, earned);
    showTotals();
    if (show == Show::Unseen) return;

    for (int i = 0; i < kStars; ++i) {
        stars_[i].view->tween({.position = stars_[i].home + kFlights[i], .alpha = 0, .time = kFlightTime});
    }
}

// Switching it off leaves `misses_` and the stars alone until the next `onPopQuestion`. Switching
// it on empties all three at once but keeps the wrong answers counted so far.
void ScoreOverlay::reverseBehavior(bool reversed) {
    reversed_ = reversed;
    if (!reversed) return;
    misses_ = kStars;
    for (const Star& star : stars_) star.empty->setAlpha(1);
}

}  // namespace plimble
