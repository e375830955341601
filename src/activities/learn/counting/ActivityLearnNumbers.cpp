/*
 * Counts from 1 to the level's last number, with a numeral, a spoken number and a balloon for each
 * step. A step locks further steps, replaces the numeral and changes the balloons; showNumber then
 * leads to offerNextSteps, which opens the lock and fades the arrows in. At the last number the
 * lock stays closed and the sub-game starts with as many balloons to catch as were counted. Its
 * end calls finish, which clears up and reports to the host.
 */
#include "activities/learn/counting/ActivityLearnNumbers.h"

#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "media/Music.h"
#include "play/host/ActivityHost.h"
#include "toolkit/Buttons.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr Millis kFirstNumberDelay = 2000ms;
constexpr Millis kArrowFadeOut = 200ms;
constexpr Millis kVoiceDelay = 200ms;
constexpr Vec2 kNumberPlace{0, -192};  ///< From the centre of the screen, as are the balloons'.
constexpr int kBalloonsPerRow = 10;

/// Of the balloon `index`, from 0, in a count to `top`.
Vec2 balloonPlace(int index, int top) {
    // A count to 5 puts its balloons at x -144, -60, 24, 108 and 192. Longer counts start at -336,
    // and index 10 begins a second row 128 lower.
    const Vec2 first{top <= 5 ? -144 : -336, 96};
    return first + Vec2{84 * (index % kBalloonsPerRow), 128 * (index / kBalloonsPerRow)};
}

}  // namespace

void ActivityLearnNumbers::start() {
    subGame_ = layer->add<ActivityZuboSubGame>([this] { finish(); }, [this] { host.resetWakeCheck(); });
    host.pivotPlayer = subGame_->mascot();
    popQuestion();
}

void ActivityLearnNumbers::popQuestion() {
    clearCount();
    sky_ = host.backgroundObjs()->add();
    backArrow_ = addArrow(-1);
    forwardArrow_ = addArrow(1);
    number_ = 0;
    stepLock_ = false;
    busy_ = true;
    soundQuestion();
    // number_ is 0 here, so this step lands on 1; step would ignore it if the level's startNum
    // were above 1.
    question->after(kFirstNumberDelay, [this] { step(1); });
}

void ActivityLearnNumbers::soundQuestion(std::optional<int>) {
    app.music().speak(*question, {"letsCount", spokenNumber(host.level().endNum)});
}

Ref<> ActivityLearnNumbers::getSampleObj() { return subGame_->running() ? Ref<>{subGame_->mascot()} : Ref<>{}; }

void ActivityLearnNumbers::clearCount() {
    subGame_->deactivate();
    clearQuestion();
    // sky_ is still empty when start asks its first question.
    if (sky_) sky_->remove();
    balloons_.clear();
}

Ref<> ActivityLearnNumbers::addArrow(int direction) {
    const auto arrow = ui::newImageButton(app, question, "next", [this, direction] { step(direction); });
    // The sign of `direction` both picks the side of the numeral and mirrors the picture, so one
    // image serves both arrows.
    return arrow.at(screen.center + kNumberPlace + Vec2{2 * arrow->width() * direction, 0})
        .with({.xScale = direction, .alpha = 0, .id = direction > 0 ? "countOn" : "countBack"});
}

void ActivityLearnNumbers::step(int direction) {
    const int next = number_ + direction;
    // Arrows and balloons both call this, so the lock and the range are checked here and not at
    // the callers. Taps that come too early are dropped, not queued.
    if (stepLock_ || next < host.level().startNum || next > host.level().endNum) return;
    number_ = next;
    // The two flags end at different times: busy_, which holds back a reset, once the numeral has
    // grown, and stepLock_ only when the arrows return.
    stepLock_ = busy_ = true;
    for (const Ref<>& arrow : {backArrow_, forwardArrow_}) {
        // A fade-in may still be running when the arrow is tapped, and would pull against the
        // fade-out.
        arrow->cancelTagged("arrowFade");
        arrow->tween({.alpha = 0, .time = kArrowFadeOut});
    }

    if (numeral_) {
        numeral_->tween({.scale = 0.5, .alpha = 0, .onComplete = [this] { showNumber(); }, .thenRemove = true});
    } else {
        showNumber();
    }
    question->after(consts::defDuration, [this, direction] { direction > 0 ? addBalloon() : dropBalloon(); });
}

void ActivityLearnNumbers::showNumber() {
    numeral_ = ui::newText(app, question, std::to_string(number_),
                           {.size = 3 * consts::headerFontSize,
                            .color = gameColorOf(number_),
                            .font = app.consts().gameFontName,
                            .halo = true});
    numeral_.at(screen.center + kNumberPlace).with({.scale = 0.7, .alpha = 0, .id = "number"});
    numeral_->after(kVoiceDelay, [this] { app.music().speak(*question, {spokenNumber(number_)}); });
    numeral_->sequence()
        .tween(numeral_, {.scale = 1.1, .alpha = 1})
        .call([this] { offerNextSteps(); })
        .tween(numeral_, {.scale = 1, .time = consts::backScaleDuration});
}

void ActivityLearnNumbers::offerNextSteps() {
    busy_ = false;
    if (number_ == host.level().endNum) {
        // While counting, a tap on a balloon steps back; from here on the balloons are for the
        // mascot to catch.
        for (const auto& balloon : balloons_) balloon->DisableTap();
        subGame_->activate(number_);
        host.resetWakeCheck();
        return;
    }
    question->after(consts::defDuration, [this] {
        const Tween fadeIn{.alpha = 1, .tag = "arrowFade"};
        stepLock_ = false;
        forwardArrow_->tween(fadeIn);
        // The forward arrow needs no such test, since the last number has already returned above.
        if (number_ > host.level().startNum) backArrow_->tween(fadeIn);
    });
}

void ActivityLearnNumbers::addBalloon() {
    const int index = static_cast<int>(balloons_.size());
    // Whichever balloon is tapped, the count goes back by one and the last balloon leaves, so the
    // row has no holes.
    const auto balloon = sky_->add<Balloon>(screen.center + balloonPlace(index, host.level().endNum),
                                            index % Balloon::kColors + 1, [this](const Ref<Balloon>&) { step(-1); });
    balloon.with({.alpha = 0})->tween({.alpha = 1});
    balloons_.push_back(balloon);
}

void ActivityLearnNumbers::dropBalloon() {
    balloons_.back()->tween({.alpha = 0, .thenRemove = true});
    // Taken off the list at once, while it still fades, so the next balloon gets its index and
    // place.
    balloons_.pop_back();
}

void ActivityLearnNumbers::finish() {
    clearCount();
    host.onCorrectAnswer();
}

}  // namespace plimble
