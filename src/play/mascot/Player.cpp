/*
 * Drives the mascot's figure: its body, its posture and the powers it wears. Begin() sends each
 * new contact to touch(), which lands it, turns it, feeds it or lets it meet a Pickup, and End()
 * stops that. jumping_ and sliding_ hold the posture, and applyPosture() picks the sequence to
 * match. Fire and shield are Boosts beside the figure in its parent, and a duration of 0 marks
 * each as absent.
 */
#include "play/mascot/Player.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/consts/Numbers.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/mascot/Fruit.h"

namespace plimble {
namespace {

constexpr Millis kStride = 400ms;
constexpr Millis kBurnTime = 5s;
constexpr double kBounce = 0.3;
constexpr double kJumpImpulse = 280;
constexpr double kSlideImpulse = 500;
/// A slower fall raises no dust.
constexpr double kHardLanding = 100;

const char* nameOf(PlayerSeqName sequence) {
    return sequence == PlayerSeqName::run ? "run" : sequence == PlayerSeqName::jump ? "jump" : "slide";
}

std::vector<SpriteSequence> sequences() {
    return {{.name = nameOf(PlayerSeqName::run), .count = 5, .time = kStride, .backAndForth = true},
            {.name = nameOf(PlayerSeqName::jump), .time = kStride},
            {.name = nameOf(PlayerSeqName::slide), .start = 6, .time = kStride}};
}

}  // namespace

// jumpForce_ comes from the picture's area and is also the density, so a bigger figure is heavier
// but gets a stronger push: 100 by 120 gives 12. The mask leaves out the figure's own category, so
// two figures pass through each other.
PlayerInstance::PlayerInstance(Group& parent, Vec2 position, const PlayerOptions& options)
    : Sprite(parent, App::of(parent).assetLoader().GetImageSheet(options.name), sequences()),
      strength(consts::MAX_STRENGTH),
      jumpForce_(width() * height() / 1000) {
    setAsset(options.name);
    setId(options.id);
    setPosition(position);
    setScale(options.scale);
    body_ = App::of(*this).physics().addBody(this, {.density = jumpForce_,
                                                    .friction = 0,
                                                    .bounce = kBounce,
                                                    .radius = height() / 2 * options.scale,
                                                    .filter = {.category = 2, .mask = 1 | 4},
                                                    .fixedRotation = true});
}

void PlayerInstance::onRemove() {
    balloons.clear();
    Sprite::onRemove();
}

void PlayerInstance::Begin(Taps taps) {
    body_.onContact([this](const Contact& contact) {
        if (contact.began) touch(contact.other);
    });
    if (taps == Taps::Jump) whenTapped([this] { jump(); });
    SetSeq(PlayerSeqName::run);
}

void PlayerInstance::End() {
    body_.onContact(nullptr);
    onTap(nullptr);
    pause();
}

void PlayerInstance::SetSeq(PlayerSeqName wanted) {
    // Setting the sequence only on a change keeps a stride that is already playing from starting
    // over.
    if (sequenceName() != nameOf(wanted)) setSequence(nameOf(wanted));
    play();
}

void PlayerInstance::ResetSeq() {
    jumping_ = sliding_ = false;
    setSequence(nameOf(PlayerSeqName::run));
    // Drops only the sign, so that a scaled figure keeps its size.
    setXScale(std::abs(xScale()));
}

void PlayerInstance::applyPosture() {
    // A jump goes before a slide, and running is what remains.
    SetSeq(jumping_ ? PlayerSeqName::jump : sliding_ ? PlayerSeqName::slide : PlayerSeqName::run);
}

void PlayerInstance::jump() {
    if (!jumping_) jumpEvenInTheAir();
}

void PlayerInstance::jumpEvenInTheAir() {
    if (!alive()) return;
    // The cap takes over once jumpForce_ passes about 44.6; at 12 the impulse is 3360.
    const double impulse = std::min(kJumpImpulse * jumpForce_, maxForce);
    // Must come before endSlide(), which applies the posture and would otherwise show the run.
    jumping_ = true;
    moveBy({0, -5});  // off the floor, so that coming down is a new contact
    endSlide();
    // Up is negative. At scale 1 the push forward is a tenth of the push up, and the sign of
    // xScale sends it the way the figure faces.
    body_.applyImpulse({impulse / 10 * xScale(), -impulse});
    App::of(*this).music().playEventSound("jump");
}

// Pushes the figure down, which also cuts a jump short. The posture lasts until endSlide() or the
// next jump.
void PlayerInstance::slide() {
    sliding_ = true;
    jumping_ = false;
    applyPosture();
    body_.applyImpulse({0, std::min(kSlideImpulse * jumpForce_, maxForce)});
}

void PlayerInstance::endSlide() {
    sliding_ = false;
    applyPosture();
}

void PlayerInstance::setMoveAngle(double degrees) {
    // 120 degrees has a negative cosine and turns it left. Straight up, at 90, counts as right.
    const bool left = std::cos(toRadians(degrees)) < 0;
    if (left != facesLeft()) setXScale(-xScale());
}

void PlayerInstance::startAfterBurner() {
    if (!alive()) return;
    // At 0 no fire is burning, but the last one may still be fading out, so it is removed before
    // it is replaced. While one burns, the picture is kept.
    if (afterBurnerDuration_ == 0ms) {
        if (afterBurner_) afterBurner_->remove();
        afterBurner_ = parent()->add<Boost>(this, Boost::Layer::Behind);
        const SpriteSequence flicker{.count = 3, .time = 240ms, .backAndForth = true};
        fire_ = App::of(*this).assetLoader().NewSprite(afterBurner_, "fire", {flicker});
        fire_.with({.anchor = anchor::kBottom, .xScale = 0.6, .rotation = -120})->play();
    }
    afterBurnerDuration_ = consts::playerItemDuration;
    // Has no effect if the figure is in the air by then, as jump() checks.
    after(10ms, [this] { jump(); });
    afterBurner_->after(kBurnTime, guard([this] { stopAfterBurner(); }));
}

// Needs an earlier startAfterBurner(), since fire_ and afterBurner_ are empty until then.
void PlayerInstance::stopAfterBurner() {
    afterBurnerDuration_ = {};
    fire_->pause();
    afterBurner_->stop();
}

// Two halves, one behind the figure and one in front, make it stand inside the shield. Another
// call while it is worn only renews the duration. No timer is set here, so the caller has to call
// stopShield().
void PlayerInstance::startShield() {
    if (!alive()) return;
    const auto addHalf = [this](const char* image, Boost::Layer layer) {
        const auto half = parent()->add<Boost>(this, layer);
        App::of(*this).assetLoader().NewImage(half, image).with({.id = "shield"});
        return half;
    };
    if (shieldDuration_ == 0ms) {
        if (shieldBack_) shieldBack_->remove();
        if (shieldFront_) shieldFront_->remove();
        shieldBack_ = addHalf("shieldBack", Boost::Layer::Behind);
        shieldFront_ = addHalf("shieldFront", Boost::Layer::InFront);
    }
    shieldDuration_ = 2 * consts::playerItemDuration;
}

void PlayerInstance::stopShield() {
    shieldDuration_ = {};
    shieldBack_->stop();
    shieldFront_->stop();
}

// The boosts are the figure's siblings, not its children, so removing the figure alone does not
// take them along at once.
void PlayerInstance::Destroy() {
    for (const Ref<Boost>& boost : {afterBurner_, shieldBack_, shieldFront_}) {
        if (boost) boost->remove();
    }
    remove();
}

void PlayerInstance::touch(const Ref<>& other) {
    const std::string& kind = other->id();
    if (kind == "floor") {
        land();
    } else if (kind == (facesLeft() ? "lWall" : "rWall")) {
        setXScale(-xScale());
    } else if (kind == fruit::kId) {
        fruit::consume(other);
    } else if (auto* pickup = dynamic_cast<Pickup*>(other.get())) {
        pickup->meet(*this);
    }
}

void PlayerInstance::land() {
    // Only a jump changes the posture on landing; a slide goes on.
    if (std::exchange(jumping_, false)) applyPosture();
    // Contacts come after the step, when the fall has already become a bounce.
    const Vec2 speed{std::abs(body_.velocity().x), std::abs(body_.velocity().y) / kBounce};
    // An upward speed of 60 after the bounce means a fall of 200, which raises dust; one of 30
    // means 100, which does not.
    if (speed.y <= kHardLanding) return;
    raiseDust(speed.y);
    after(40ms, [this, speed] {
        // Sideways speed adds puffs after the first: 300 gives two more, and anything below 150
        // gives none.
        for (long puff = 1; puff < std::lround(speed.x / kHardLanding); ++puff) raiseDust(speed.y);
    });
}

void PlayerInstance::raiseDust(double fallSpeed) {
    const auto dust =
        App::of(*this).assetLoader().NewSprite(parent(), "dust", {{.count = 8, .time = 560ms, .backAndForth = true}});
    // Starts at the figure's feet and grows with the fall: 300 gives a scale of 1.
    dust.at(x(), y() + height() * yScale() / 2).with({.scale = 0.7 + fallSpeed / 1000, .alpha = 0.4})->play();
    // The two fades last 560ms together, as long as the animation, and then the dust removes
    // itself.
    dust->sequence()
        .tween(dust, {.alpha = 0.9, .time = 200ms})
        .tween(dust, {.alpha = 0.1, .time = 360ms, .thenRemove = true});
}

}  // namespace plimble
