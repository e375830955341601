/*
 * Turns right answers into steps of the mascot's show and carries the set to its end. Each answer
 * enters at stepSpecificEffect(), which counts it and has showStep() play it. The last one goes on
 * to runEffect(), whose sequence runs the mascot off, puts everything back, calls onComplete and
 * after a pause reaches endSet(). From the last answer until then finishing_ keeps out further
 * answers and taps.
 */
#include "play/mascot/AvatarEffect.h"

#include "app/App.h"
#include "app/AppState.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/mascot/Balloon.h"

namespace plimble {
namespace {

constexpr Millis kNextQuestionDelay = 1000ms;
constexpr Millis kRunOffTime = 2500ms;
constexpr double kGrowth = 0.05;
constexpr double kEatingScale = 1.2;

}  // namespace

// Both heights are read while the sequence is being built, so the second tween returns to where
// the mascot stood. Called in mid-hop, it would take the raised height for the ground.
Task hopOnTheSpot(Owner& owner, const Ref<>& mascot) {
    constexpr double kHeight = 60;
    App::of(*mascot).music().playEventSound("jump");
    return owner.sequence()
        .tween(mascot, {.y = mascot->y() - kHeight, .ease = Ease::OutCirc})
        .tween(mascot, {.y = mascot->y(), .ease = Ease::OutBounce});
}

// The group itself stays at its parent's origin, where the eating mascot's body shares coordinates with the fruit.
AvatarEffect::AvatarEffect(Group& parent, AvatarEffectParams params, AvatarHost host)
    : Group(parent), params_(std::move(params)), host_(std::move(host)) {
    App& app = App::of(*this);
    app.physics().setGravity({});
    app.physics().pause();
    home_ = params_.position.value_or(Vec2{app.state().sceneOriginX, app.state().center.y + 140});

    if (eats()) {
        // The eater moves by itself and keeps its body, whereas with balloons the whole bunch
        // moves.
        mover_ = playerInst_ = add<PlayerInstance>(home_);
    } else {
        addBalloons();
    }
    whenTapped([this] { hop(); });
}

void AvatarEffect::addBalloons() {
    App& app = App::of(*this);
    const auto bunch = add().at(home_).with({.anchor = anchor::kCenter});
    const int firstColor = app.random().draw(0, Balloon::kColors - 1);
    for (int i = 1; i <= host_.setSize; ++i) {
        // Neighbours differ in colour, as the frames go round 1 to 4: a first colour of 2 gives 4,
        // 1, 2, 3.
        const auto balloon = app.assetLoader().NewImage(
            bunch, "balloons", {.frame = (firstColor + i) % Balloon::kColors + 1, .scale = Balloon::kScale});
        // Fans the balloons out by 15 degrees each, the third upright: 1 leans by -30 and 5 by 30.
        // The first three sit 5, 10 and 15 up, and the fourth starts again at 5.
        balloon.at(0, -5.0 * (i <= 3 ? i : i - 3))
            .with({.anchor = anchor::kBottom, .rotation = 15 * i - 45, .alpha = params_.hideBalloons ? 0 : 1});
        balloons_.push_back(balloon);
    }
    playerInst_ = bunch->add<PlayerInstance>(Vec2{});
    // The bunch carries the mascot, so it needs no body of its own.
    playerInst_->body().remove();
    mover_ = bunch;
}

void AvatarEffect::stepSpecificEffect() {
    if (!alive() || finishing_) return;
    // Set before the host is called, so that its handler already sees finishing() as true on the
    // last answer.
    finishing_ = ++count_ == host_.setSize;
    if ((finishing_ || params_.popQuestionOnCompleteStep) && host_.onAnswerComplete) host_.onAnswerComplete();

    Sequence steps = showStep();
    if (finishing_) {
        steps.call([this] { runEffect(); });
        return;
    }
    steps.call([this] {
        // The last answer may have come while this step was still playing, and its run must not be
        // reset.
        if (!finishing_) playerInst_->ResetSeq();
    });
    if (params_.popQuestionOnCompleteStep) steps.wait(kNextQuestionDelay).call(host_.popQuestion);
}

// Expects count_ to include the new answer: the third scales the eater to 1.15, or shows the
// balloon at index 2.
Sequence AvatarEffect::showStep() {
    playerInst_->SetSeq(PlayerSeqName::run);
    if (eats()) return sequence().tween(playerInst_, {.scale = 1 + kGrowth * count_});
    return sequence().tween(balloons_[count_ - 1], {.alpha = 1});
}

void AvatarEffect::runEffect() {
    if (!alive()) return;
    App& app = App::of(*this);
    count_ = 0;
    // Already true after a last answer, but a celebration comes here without one.
    finishing_ = true;
    // A hop still under way would move the same object as the run-off.
    hop_.cancel();
    toFront();
    if (eats()) {
        playerInst_->setScale(kEatingScale);
        playerInst_->Begin(PlayerInstance::Taps::Ignored);
        app.physics().start();
    } else {
        playerInst_->SetSeq(params_.runSeq);
    }
    app.music().playEventSound(params_.sndName);
    sequence()
        .tween(mover_, {.position = home_ + params_.runOff, .time = kRunOffTime})
        .call([this] {
            onSpecificEffectComplete();
            setVisible(!params_.removeOnComplete);
        })
        .call(params_.onComplete)
        .wait(params_.delayDurationOnComplete)
        .call([this] { endSet(); });
}

void AvatarEffect::endSet() {
    // Cleared before the host is told, so that its handler can begin the next set.
    finishing_ = false;
    if (params_.removeOnComplete) remove();
    if (host_.onSetComplete) host_.onSetComplete();
}

// A one-time effect is removed instead of reset. Otherwise the flag is cleared here, because the
// cancelled run-off no longer gets to endSet(), and onSetComplete is not called.
void AvatarEffect::restart() {
    if (params_.removeOnComplete) return remove();
    cancelAll();
    finishing_ = false;
    onSpecificEffectComplete();
}

// Undoes both the steps and the run-off: place, growth, contacts, motion and balloons. Pausing the
// physics again matters only for the eater, whose run-off started it.
void AvatarEffect::onSpecificEffectComplete() {
    count_ = 0;
    if (mover_) mover_->setPosition(home_);
    if (playerInst_) {
        playerInst_->End();
        playerInst_->setScale(1);
        playerInst_->ResetSeq();
        playerInst_->body().setVelocity({});
    }
    if (eats()) App::of(*this).physics().pause();
    for (const auto& balloon : balloons_) balloon->setAlpha(params_.hideBalloons ? 0 : 1);
}

void AvatarEffect::hop() {
    if (hop_.active() || finishing_) return;
    hop_ = hopOnTheSpot(*this, mover_);
    if (host_.onAvatarTapped) host_.onAvatarTapped();
}

AvatarEffectParams asCelebration(AvatarEffectParams params) {
    params.delayDurationOnComplete = 1500ms;
    params.removeOnComplete = true;
    return params;
}

// The count stays at 0, so the balloons show as params.hideBalloons has them from the start.
Ref<AvatarEffect> showCompleteEffect(const Ref<Group>& parent, AvatarEffectParams params, AvatarHost host) {
    const auto effect = parent->add<AvatarEffect>(asCelebration(std::move(params)), std::move(host));
    effect->runEffect();
    return effect;
}

}  // namespace plimble
