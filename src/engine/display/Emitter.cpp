/*
 * Simulates particles once a frame and draws each as a tinted, turned copy of one picture. A step
 * drops the particles whose life is over, adds those that are due and then moves them all; drawing
 * blends start and finish values by age. Stopping ends emission but lets living particles play
 * out, while pausing freezes them.
 */
#include "engine/display/Emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/motion/Clock.h"
#include "engine/render/Painter.h"

namespace plimble {
namespace {

constexpr double kMostParticles = 10000;
// Keeps lifespans above zero, since the emission rate and the shares of age divide by them.
constexpr double kShortestLife = 0.01;
constexpr int kLargestSeed = 1 << 30;

double mix(double from, double to, double share) { return from + (to - from) * share; }

Color mix(Color from, Color to, double share) {
    return {mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share), mix(from.a, to.a, share)};
}

}  // namespace

// One draw from the engine's random numbers seeds the emitter's own, so the number of particles it
// makes does not disturb the engine's sequence.
Emitter::Emitter(Group& parent, const EmitterParams& params, ImageFrame picture)
    : Node(parent), params_(params), picture_(std::move(picture)), random_(engine().random().draw(0, kLargestSeed)) {
    setBlend(params.blend);
    eachFrame([this] { step(engine().clock().frameTime() / 1s); });
}

void Emitter::start() {
    // A paused emitter goes on with its elapsed time kept, and one already emitting is not
    // restarted.
    if (std::exchange(paused_, false) || emitting_) return;
    emitting_ = true;
    elapsed_ = 0;
}

void Emitter::stop() {
    emitting_ = false;
    paused_ = false;
}

void Emitter::pause() { paused_ = true; }

void Emitter::step(double seconds) {
    // With nothing to emit or move, this returns before invalidating, so an idle emitter asks for
    // no redraw.
    if (paused_ || (!emitting_ && particles_.empty())) return;
    std::erase_if(particles_, [=](const Particle& particle) { return particle.age + seconds >= particle.lifespan; });
    if (emitting_) emit(seconds);
    for (Particle& particle : particles_) move(particle, seconds);
    invalidate();
}

void Emitter::emit(double seconds) {
    const double limit = std::clamp(params_.maxParticles, 0.0, kMostParticles);
    // The fraction of a particle carries over between frames: 100 particles living 2 seconds make
    // 50 a second, so a frame of 0.01 seconds owes half a particle.
    owed_ += limit / std::max(params_.lifespan.value, kShortestLife) * seconds;
    for (; owed_ >= 1; --owed_) {
        // Particles owed while the limit is reached are dropped, not made up for later.
        if (static_cast<double>(particles_.size()) < limit) particles_.push_back(newParticle());
    }
    elapsed_ += seconds;
    // A negative duration emits until stopped.
    if (params_.duration >= 0 && elapsed_ >= params_.duration) stop();
}

Emitter::Particle Emitter::newParticle() {
    Particle particle{.lifespan = std::max(pick(params_.lifespan), kShortestLife),
                      .position = {pick({0, params_.sourceVariance.x}), pick({0, params_.sourceVariance.y})},
                      .size = {std::max(0.0, pick(params_.startSize)), std::max(0.0, pick(params_.finishSize))},
                      .rotation = {pick(params_.startRotation), pick(params_.finishRotation)},
                      .color = {pickColor(params_.startColor), pickColor(params_.finishColor)},
                      .radialAcceleration = pick(params_.radialAcceleration),
                      .tangentialAcceleration = pick(params_.tangentialAcceleration),
                      .radius = {pick(params_.maxRadius), pick(params_.minRadius)},
                      .angle = pick(params_.angle),
                      .degreesPerSecond = pick(params_.degreesPerSecond)};
    particle.velocity = Vec2{pick(params_.speed), 0}.rotated(particle.angle);
    // A negative finish size means that the size stays as it started. The setting is tested, as
    // the picked size is already clamped to 0.
    if (params_.finishSize.value < 0) particle.size.finish = particle.size.start;
    return particle;
}

void Emitter::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (params_.mode == EmitterParams::Mode::Radial) {
        // Follows from age alone, without velocity: from 100 to 20, the radius is 60 at half of
        // life.
        const double radius = mix(particle.radius.start, particle.radius.finish, particle.age / particle.lifespan);
        particle.position = Vec2{radius, 0}.rotated(particle.angle + particle.degreesPerSecond * particle.age);
        return;
    }
    const Vec2 outwards = particle.position.normalized();
    const Vec2 around{-outwards.y, outwards.x};
    const Vec2 pull =
        params_.gravity + outwards * particle.radialAcceleration + around * particle.tangentialAcceleration;
    particle.velocity += pull * seconds;
    particle.position += particle.velocity * seconds;
}

double Emitter::pick(const Varied<>& range) { return range.value + range.variance * random_.between(-1, 1); }

Color Emitter::pickColor(const Varied<Color>& range) {
    const auto channel = [&](double Color::*which) {
        return std::clamp(pick({range.value.*which, range.variance.*which}), 0.0, 1.0);
    };
    return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

void Emitter::draw(Painter& painter) const {
    for (const Particle& particle : particles_) {
        // A particle made in a step longer than its life is already too old, as the removal ran
        // before: 0.1 seconds into a life of 0.05 would give a share of 2.
        const double share = std::min(particle.age / particle.lifespan, 1.0);
        const double size = mix(particle.size.start, particle.size.finish, share);
        const double rotation = mix(particle.rotation.start, particle.rotation.finish, share);
        painter.placed(Transform::placing(particle.position, rotation, {1, 1}))
            .image(picture_, Bounds::around({}, {size, size}), mix(particle.color.start, particle.color.finish, share));
    }
}

void Emitter::onRemove() {
    stop();
    particles_.clear();
    picture_ = {};
}

}  // namespace plimble
