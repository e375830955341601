/*
 * Turns bursts of pictures or sprites into emitters of the particle engine and keeps that engine's
 * clock. Both `launch` overloads build an emitter and its particle properties, and `start`
 * registers them under a fresh name and wakes the clock. `Begin` sets up the frame task that moves
 * the particles, and the task pauses itself when nothing moves. Waves still to come wait in
 * `delayedBursts_`, so pausing, resuming and ending have to deal with them as well as with the
 * engine.
 */
#include "media/ParticleEffect.h"

#include <numeric>

#include "app/App.h"
#include "app/consts/Numbers.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/motion/Clock.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr double kFadeSpeed = -2;
// How long before the end of its life a sprite starts to fade.
constexpr Millis kSpriteFadeTime = 200ms;
// How far from its source a directional sprite burst is offset when it follows that source.
constexpr double kSpriteMuzzle = 32;

}  // namespace

// Speed and spread always come from here; the other values apply only where the burst leaves its
// own absent.
struct ParticleEffect::Launch {
    double speed;
    double spread;
    Millis life;
    Millis fadeDelay;
    double rate;
    Millis emissionTime;
};

ParticleEffect& App::particleEffect() { return module<ParticleEffect>(); }

ParticleEffect::ParticleEffect(App& app) : app_(app), delayedBursts_(app.engine()) {}

void ParticleEffect::Begin() {
    // `End` does not reset this, so the star styles move on from scene to scene.
    ++sceneCount_;
    // Bursts that are already under way keep their names.
    if (engine_.listEmitters().empty()) burstCount_ = 0;
    // The old task goes first, so a second `Begin` without an `End` does not move the particles
    // twice a frame.
    ticker_.cancel();
    ticker_ = app_.eachFrame([this] {
        engine_.update(app_.engine().clock().frameTime());
        // With nothing to move it rests, so that a window at rest may sleep, until a burst starts or time goes on.
        if (engine_.still()) ticker_.pause();
    });
}

void ParticleEffect::End() {
    ticker_.cancel();
    // Without this a waiting wave could still start after the scene has been left.
    delayedBursts_.cancelAll();
    engine_.cleanUp();
}

// Removes what is visible but keeps the waves still to come, and sets them going again if
// `OnPause` had stopped them. The clock is left as it is.
void ParticleEffect::RemoveExistingEffects() {
    engine_.cleanUp();
    delayedBursts_.resumeAll();
}

void ParticleEffect::OnPause() {
    engine_.freez();
    delayedBursts_.pauseAll();
}

void ParticleEffect::OnResume() {
    engine_.wakeup();
    // The clock may have put itself to rest in the meantime, so waking the engine alone would not
    // move anything.
    ticker_.resume();
    delayedBursts_.resumeAll();
}

void ParticleEffect::AddExpandingParticle(const EffectSource& source, const ImageBurst& burst) {
    launch(source, burst,
           {.speed = 120, .spread = 360, .life = 3s, .fadeDelay = 1s, .rate = 2000, .emissionTime = 50ms}, 0);
}

void ParticleEffect::AddDirectionalParticle(const EffectSource& source, double rotation, const ImageBurst& burst) {
    const Launch fan{
        .speed = 200, .spread = 150, .life = 500ms, .fadeDelay = 300ms, .rate = 300, .emissionTime = 200ms};
    // The emitter's angle is where the fan begins: for a `rotation` of 200 it opens from 155 to
    // 305 degrees.
    launch(source, burst, fan, rotation - 45);
}

void ParticleEffect::launch(const EffectSource& source, const ImageBurst& burst, const Launch& kind, double rotation) {
    // Nothing is shown for a null object or one that is in no group.
    if (!source.parent) return;
    sparkmill::Emitter emitter{.position = source.position, .rotation = rotation, .group = source.parent};
    // A source given as a group and a point has no object, so `follow` has no effect there.
    if (burst.follow && source.object) emitter.followObjInfo = {source.object};

    // A first frame of 5 with 4 frames gives 5, 6, 7, 8. A negative count becomes an empty list,
    // where the vector would otherwise be asked for a huge size.
    std::vector<int> frames(std::max(burst.frames, 0));
    std::iota(frames.begin(), frames.end(), burst.firstFrame);
    // The burst's own values win over those of its kind. The change of rotation is drawn once, so
    // all the particles of one burst share it.
    start(std::move(emitter),
          {.scaleVariation = 0.3,
           .velocityStart = kind.speed,
           .velocityVariation = 60,
           .directionVariation = kind.spread,
           .rotationVariation = 180,
           .rotationChange = static_cast<double>(app_.random().draw(-1, 1)),
           .fadeOutSpeed = kFadeSpeed,
           .fadeOutDelay = burst.fadeDelay.value_or(kind.fadeDelay),
           .lifeTime = burst.life.value_or(kind.life),
           .killOutsideScreen = false,
           .imageSheet = app_.assetLoader().GetImageSheet(burst.sheet),
           .imageIndex = std::move(frames),
           .imageSize = {burst.size, burst.size},
           .colorize = burst.tinted,
           .colorIndex = burst.colorIndex},
          {burst.rate.value_or(kind.rate), burst.emissionTime.value_or(kind.emissionTime)});
}

std::shared_ptr<sparkmill::Emitter> ParticleEffect::AddSpriteParticle(const SpriteBurst& burst, Ref<Group> group,
                                                                      const Ref<>& source) {
    return launch(burst, {.group = std::move(group)}, source, 360, {});
}

std::shared_ptr<sparkmill::Emitter> ParticleEffect::AddDirectionalSpriteParticle(const SpriteBurst& burst,
                                                                                 Ref<Group> group, const Ref<>& source,
                                                                                 double rotation) {
    const Vec2 muzzle = Vec2{kSpriteMuzzle, 0}.rotated(rotation);
    // The fan of 90 degrees from 315 - `rotation` is centred on 360 - `rotation`: for 90 it covers
    // 225 to 315, around 270. So `rotation` runs the opposite way to the emitter's angles. The
    // muzzle offset matters only when the burst follows its source.
    return launch(burst, {.rotation = 315 - rotation, .group = std::move(group)}, source, 90, muzzle);
}

std::shared_ptr<sparkmill::Emitter> ParticleEffect::launch(const SpriteBurst& burst, sparkmill::Emitter emitter,
                                                           const Ref<>& source, double spread, Vec2 followOffset) {
    // The source is needed even when the burst does not follow it, so it must not be null. The
    // burst starts at the centre of its bounds.
    emitter.position = Bounds::at(source->position(), source->size()).center();
    if (burst.follow) emitter.followObjInfo = {source, followOffset};
    // Life is one pass of the sprite, with fading from 200 ms before its end: a sprite of 1 s
    // starts to fade at 800 ms.
    return start(std::move(emitter),
                 {.scaleStart = 0.7 * consts::gameScale,
                  .scaleVariation = 0.3 * consts::gameScale,
                  .velocityStart = 360 * consts::gameScale,
                  .velocityVariation = 30 * consts::gameScale,
                  .directionVariation = spread,
                  .rotationAsDirection = true,
                  .fadeOutSpeed = kFadeSpeed,
                  .fadeOutDelay = burst.sprite.duration - kSpriteFadeTime,
                  .lifeTime = burst.sprite.duration,
                  .killOutsideScreen = false,
                  .isPhysical = burst.isPhysical,
                  .physicsRadius = 8,
                  .sprite = burst.sprite},
                 {burst.amount, burst.burst});
}

std::shared_ptr<sparkmill::Emitter> ParticleEffect::start(sparkmill::Emitter emitter, sparkmill::ParticleProps prop,
                                                          sparkmill::Emission emission) {
    // The emitter and its particle type share this name. The count goes back to 0 only when no
    // emitters are left, so a running burst's name is not given out twice.
    const std::string name = "em" + std::to_string(burstCount_++);
    auto started = engine_.newEmitter(std::move(emitter), name);
    engine_.newParticleType({name, std::move(prop)});
    // Both names must be registered before they are attached, and the type attached before the
    // emitter starts.
    engine_.attachParticleType(name, name, emission);
    engine_.startEmitter(name);
    // The clock rests while nothing moves, so a new burst has to wake it.
    ticker_.resume();
    return started;
}

void ParticleEffect::later(Millis delay, const EffectSource& source, std::function<void(const EffectSource&)> effect) {
    // A source object is read again when the delay ends, so the wave appears where the object is
    // by then, and not at all if it has left its group. A plain point stays as it was.
    delayedBursts_.after(delay,
                         [source, effect = std::move(effect)] { effect(source.object ? source.object : source); });
}

}  // namespace plimble
