/*
 * Runs a set in which a timer makes random bunnies pop up and the child hammers those that hold
 * the target. A tap first claims the bunny with `zap`, then a hammer swings, and the bunny is
 * either hit or dodges. Both ways end in `duck`, which gives it a new value once it is hidden. The
 * set has no counter here: `done` asks the host's effect, and the steps that change the field
 * check it first.
 */
#include "activities/games/bunnies/WhackAMole.h"

#include "activities/games/bunnies/BunnyField.h"
#include "app/AppState.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"
#include "toolkit/Numerals.h"

namespace plimble {
namespace {

constexpr double kTargetFontSize = consts::headerFontSize + 8;
constexpr double kHammerTilt = 45;
constexpr Vec2 kHammerFromTap{-64, -80};
constexpr Millis kSwingTime = 500ms;

}  // namespace

void ActivityWhackAMole::start() {
    host.reverseOverlayBehavior(true);
    host.prepareEffect({.position = Vec2{screen.sceneX + 120, screen.maxContentFullY + 160},
                        .runOff = {480, -screen.screenH - 240},
                        .sndName = "cheer"});
    popQuestion();
}

void ActivityWhackAMole::popQuestion() {
    clearQuestion();
    question->toBack();  // the mascot floats up in front of the field
    round_ = drawBunnyRound(random, host.currLevelIndex(), host.level());
    symbols_ = Symbols::of(host.level());

    // The field is built anew for each set, so the bunnies' values and handlers are set up again
    // below.
    bunnies_ = addBunnyField(question);
    for (const auto& bunny : bunnies_) {
        bunny->hold(round_.drawFirstValue(random), symbols_);
        bunny->onTap([this, bunny](const Tap& tap) {
            onBunnyTapped(bunny, tap.position);
            return true;
        });
    }
    addTargetCard();
    // Each tick is a chance and not a promise: `popUpAtRandom` does nothing when it picks a bunny
    // that is already up.
    question->every(round_.period, [this] { popUpAtRandom(); });
    host.onPopQuestion();
    soundQuestion();
}

void ActivityWhackAMole::soundQuestion(std::optional<int>) { utils::num2voice(app, round_.target, symbols_.mode); }

void ActivityWhackAMole::addTargetCard() {
    const auto card = question->add().at(screen.center.x, screen.maxContentFullY - 48);
    app.assetLoader().NewImage(card, "card", {.scale = 0.75});
    app.assetLoader().NewImage(card, "nabut").at(112, 0)->setRotation(kHammerTilt);
    symbols_.write(card, round_.target, {.size = kTargetFontSize, .halo = true}).at(0, -24)->setId("question");
    card->whenTapped([this] { soundQuestion(); });
}

// There may be no current effect, so that is checked before it is asked whether it is finishing.
bool ActivityWhackAMole::done() const { return host.currEffect().get() && host.currEffect()->finishing(); }

void ActivityWhackAMole::popUpAtRandom() {
    const Ref<Bunny> bunny = random.pick(bunnies_);
    if (!done() && !bunny->isPopping()) bunny->popUp([this, bunny] { duck(bunny); });
}

void ActivityWhackAMole::duck(const Ref<Bunny>& bunny) {
    // The new value is written after the bunny is out of sight, so the child never sees a sign
    // change.
    if (!done()) bunny->duck([this, bunny] { bunny->hold(round_.drawNextValue(random), symbols_); });
}

void ActivityWhackAMole::onBunnyTapped(const Ref<Bunny>& bunny, Vec2 point) {
    host.resetWakeCheck();
    // The order matters: once the set is done, no bunny may be claimed, as nothing would bring it
    // down again. A second tap on a claimed bunny swings no second hammer.
    if (done() || !bunny->zap()) return;
    // The value cannot change before the hammer lands, because `zap` has cancelled a duck that
    // would have led to a new one.
    if (bunny->value() == round_.target) {
        swingHammer(point).call([this, bunny, point] { hit(bunny, point); });
    } else {
        swingHammer(point).call([this] { app.music().playEventSound("punchMiss"); });
        // Runs beside the swing. The bunny starts to slide after 300 ms and the hammer is down
        // after 500 ms, so it gets away just in time.
        bunny->dodge([this, bunny] { duck(bunny); });
    }
}

// Gives back the sequence, so that the caller can add what happens on impact.
Sequence ActivityWhackAMole::swingHammer(Vec2 point) {
    const auto hammer = app.assetLoader().NewImage(question, "nabut", {.scale = 0.5});
    hammer.at(point + kHammerFromTap)->setRotation(10);
    return question->sequence()
        .tween(hammer, {.y = point.y + 80, .rotation = kHammerTilt, .time = kSwingTime, .ease = Ease::InBack})
        .call([hammer] { hammer->tween({.alpha = 0, .time = 150ms, .thenRemove = true}); });
}

void ActivityWhackAMole::hit(const Ref<Bunny>& bunny, Vec2 point) {
    if (done()) return;  // another hammer landed first
    app.music().playEventSound("punch");
    app.particleEffect().addPartPlacementEffect({layer, point - Vec2{0, 40}});
    // Must come before the answer is reported: that may finish the set, and `duck` does nothing
    // once it is done.
    duck(bunny);
    host.onCorrectAnswer();
}

}  // namespace plimble
