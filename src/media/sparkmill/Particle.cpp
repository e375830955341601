/*
 * Gives a particle its look, position and step at birth, then changes them each frame until it
 * dies. The constructor adds random shares of the variations in its type; advance ages the
 * particle and takes it through fade, move, grow and meetEdges in turn. A particle without a view
 * counts as dead, so advance returns once it has removed the view, before anything else can use
 * it.
 */
#include "media/sparkmill/Particle.h"

#include <algorithm>
#include <cmath>

#include "app/consts/Colors.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Physics.h"
#include "media/sparkmill/Emitter.h"
#include "media/sparkmill/ParticleType.h"

namespace plimble::sparkmill {
namespace {

constexpr double kFaintestAlpha = 0.001;
constexpr CollisionFilter kParticleFilter{.category = 256, .mask = 128};

Ref<> addSprite(Group& group, const SpriteSource& source) {
    const SpriteSequence sequence{
        .name = source.name, .count = source.numFrames, .time = source.duration, .backAndForth = source.backAndForth};
    const auto sprite = group.add<Sprite>(source.imageSheet, std::vector{sequence});
    sprite->setId(source.type);
    sprite->play();
    return sprite;
}

Color tintOf(const ParticleProps& prop, Random& random) {
    if (!prop.colorize) return kWhite;
    if (!prop.colorIndex) return random.pick(consts::colors);
    // The index counts from 1 and is clamped: 0 gives the first colour, and one beyond the end
    // gives the last.
    return consts::colors[std::clamp<int>(*prop.colorIndex, 1, consts::colors.size()) - 1];
}

// Without a sheet or an index there is no view, and the particle is dead from the start.
Ref<> addImage(Group& group, const ParticleProps& prop) {
    if (!prop.imageSheet || prop.imageIndex.empty()) return {};
    Random& random = group.engine().random();
    const auto image = group.add<Image>(prop.imageSheet.frame(random.pick(prop.imageIndex)), prop.imageSize);
    image->setColor(tintOf(prop, random));
    return image;
}

void addBody(const Ref<>& view, double radius) {
    view->engine().physics().addBody(view, {.density = 0.1,
                                            .friction = 0.1,
                                            .bounce = 0,
                                            .radius = radius,
                                            .filter = kParticleFilter,
                                            .sensor = true,
                                            .bullet = true});
}

/// Anticlockwise from the right, against the engine's habit.
Vec2 heading(double degrees) { return Vec2{1, 0}.rotated(-degrees); }

}  // namespace

Particle::Particle(std::shared_ptr<const Emitter> emitter, std::shared_ptr<const ParticleType> type, Millis deltaT)
    : emitter_(std::move(emitter)), type_(std::move(type)) {
    const ParticleProps& prop = type_->prop;
    if (!emitter_->group) return;
    view_ = prop.sprite ? addSprite(*emitter_->group, *prop.sprite) : addImage(*emitter_->group, prop);
    if (!view_) return;

    // The share is added to the base value: a rotation of 90, a variation of 20 and a fraction of
    // 0.5 give 100.
    const auto upTo = [&random = view_->engine().random()](double most) { return random.fraction() * most; };
    const double direction = emitter_->rotation + upTo(prop.directionVariation);
    view_->setScale(prop.scaleStart * emitter_->emitterScale + upTo(prop.scaleVariation));
    // The direction is anticlockwise and the view turns clockwise, hence the minus. The random
    // part of the other rotation is rounded down, so 33.7 adds 33.
    view_->setRotation(prop.rotationAsDirection ? -direction
                                                : prop.rotationStart + std::floor(upTo(prop.rotationVariation)));
    view_->setAlpha(prop.alphaStart);
    // The velocity is per second and the step per frame: 120 at 20 ms gives 2.4. Later frames
    // reuse the step whatever their own length.
    step_ = heading(direction) * (prop.velocityStart + upTo(prop.velocityVariation)) * (deltaT / 1s);
    view_->setPosition(Vec2{emitter_->getNewX(), emitter_->getNewY()} + step_);
    if (prop.isPhysical) addBody(view_, prop.physicsRadius);
}

void Particle::remove() const { view_->remove(); }

void Particle::advance(Millis deltaT) {
    if (!alive()) return;
    age_ += deltaT;
    const double seconds = deltaT / 1s;
    if (age_ > type_->prop.lifeTime || !fade(seconds)) return remove();
    move();
    if (!grow(seconds) || !meetEdges()) remove();
}

// Both speeds are added, so it takes a negative fadeOutSpeed to dim: -2 over 0.02 seconds takes
// off 0.04. Faintness kills only after fadeOutDelay, so a particle can be born at alpha 0 and fade
// in.
bool Particle::fade(double seconds) const {
    const ParticleProps& prop = type_->prop;
    const bool fadingOut = age_ > prop.fadeOutDelay;
    view_->setAlpha(view_->alpha() + (fadingOut ? prop.fadeOutSpeed : prop.fadeInSpeed) * seconds);
    return !fadingOut || view_->alpha() >= kFaintestAlpha;
}

// Both changes apply per frame, not per second. The velocity change points along the emitter's
// present rotation, not along the particle's own direction.
void Particle::move() {
    const ParticleProps& prop = type_->prop;
    view_->setRotation(view_->rotation() + prop.rotationChange);
    if (prop.velocityChange != 0) step_ += heading(emitter_->rotation) * prop.velocityChange;
    view_->moveBy(step_);
}

bool Particle::grow(double seconds) const {
    const ParticleProps& prop = type_->prop;
    // Goes on only if there is shrinking at the end or growth at the start. A positive
    // scaleOutSpeed or a negative scaleInSpeed is not enough by itself.
    if (prop.scaleOutSpeed >= 0 && prop.scaleInSpeed <= 0) return true;
    // scaleMax limits only the time up to scaleOutDelay.
    const double scale = age_ > prop.scaleOutDelay
                             ? view_->xScale() + prop.scaleOutSpeed * seconds
                             : std::min(prop.scaleMax, view_->xScale() + prop.scaleInSpeed * seconds);
    view_->setScale(scale);
    return scale >= 0;
}

// An axis that bounces does not kill, whatever killOutsideScreen says. With a bounciness of 0.5, a
// step of -4 at a position below 0 becomes 2.
bool Particle::meetEdges() {
    const ParticleProps& prop = type_->prop;
    const auto meet = [&prop](double position, double extent, bool bounces, double& step) {
        if (position >= 0 && position <= extent) return true;
        // Only on the way out: one that is slowed by the bounce needs several frames to get back in.
        if (bounces && (position < 0) == (step < 0)) step *= -prop.bounciness;
        return bounces || !prop.killOutsideScreen;
    };
    const Size screen = view_->engine().screen().design;
    return meet(view_->x(), screen.width, prop.bounceX, step_.x) &&
           meet(view_->y(), screen.height, prop.bounceY, step_.y);
}

}  // namespace plimble::sparkmill
