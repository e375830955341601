/*
 * Starts named particle effects in a scene and wraps some of them in spells that react to a hit.
 * An emitter for the scene's view is made by place; for a spell, cast then puts it into a new
 * Spell and sets what happens on impact. If the emitter comes back empty, no sound is played and
 * no spell is made for it. The lightning bolt is separate: it is a line redrawn by a timer.
 */
#include "media/emitters/ActionEffects.h"

#include <cmath>

#include "app/TrackedScene.h"
#include "app/consts/Names.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "media/EmitterEffects.h"
#include "media/Music.h"

namespace plimble::actionEffects {
namespace {

constexpr Size kProjectileSize{32, 32};
constexpr double kAuraWidth = 96;
constexpr double kDegreesBetweenShards = 15;

constexpr Millis kFlickerInterval = 30ms;
constexpr int kBoltSegments = 12;
constexpr double kBoltJaggedness = 0.06;  // of its length

using HitEffect = Ref<Emitter> (*)(TrackedScene&, Vec2);

Ref<Emitter> place(TrackedScene& scene, const std::string& name, Vec2 point,
                   const EmitterAdjustment& adjustment = EmitterAdjustment::scaled(consts::gameScale)) {
    return scene.app().emitterEffects().addParticle(name, point, adjustment, scene.view(), scene);
}

Ref<Emitter> withSound(TrackedScene& scene, Ref<Emitter> emitter, const char* sound) {
    if (emitter && scene.app().music().hasSound(sound)) scene.app().music().playEventSound(sound);
    return emitter;
}

EmitterAdjustment icy() {
    EmitterAdjustment adjustment = EmitterAdjustment::scaled(consts::gameScale);
    // These are factors on the configured colours, not colours themselves, so they may exceed 1: a
    // green of 0.2 starts at 0.72.
    adjustment.startColor = {2.1, 3.6, 3.5};
    adjustment.finishColor = {0.45, 0.9, 1.45};
    return adjustment;
}

Ref<Spell> cast(TrackedScene& scene, const Ref<Emitter>& emitter, Size size, SpellOptions options,
                HitEffect hitEffect) {
    if (!emitter) return {};
    // The caller's onHit is copied into the new callback before it is overwritten, and runs after
    // the hit effect. The effect appears where the emitter is at that moment, converted from
    // screen to view coordinates.
    options.onHit = scene.guard([&scene, emitter, hitEffect, then = options.onHit](const Ref<>& target) {
        hitEffect(scene, scene.view()->toLocal(emitter->toScreen()));
        if (then) then(target);
    });
    const auto spell = scene.view()->add<Spell>(size, std::move(options));
    emitter.into(spell);
    return spell;
}

std::vector<Vec2> jaggedPath(Random& random, Vec2 from, Vec2 to) {
    // A vector at right angles to the bolt, 6% of its length: for a bolt 200 long each joint
    // strays up to 12 to either side. The two ends stay exact, which gives 13 points for 12
    // segments.
    const Vec2 aside = (to - from).rotated(90) * kBoltJaggedness;
    std::vector<Vec2> path{from};
    for (int joint = 1; joint < kBoltSegments; ++joint) {
        path.push_back(from + (to - from) * joint / kBoltSegments + aside * random.between(-1, 1));
    }
    path.push_back(to);
    return path;
}

}  // namespace

void CreatePortalEffect(TrackedScene& scene, const Ref<Group>& group, Vec2 point, double scale) {
    for (const char* name : {"blueGalaxy", "portalInwards"}) {
        // The square root damps the growth: scale 2 gives a factor of 1 and scale 8 gives 2.
        scene.app().emitterEffects().addParticle(name, point, EmitterAdjustment::scaled(std::sqrt(scale / 2)), group,
                                                 scene);
    }
}

Ref<Emitter> CreateHitSpark(TrackedScene& scene, Vec2 point, double scale) {
    EmitterAdjustment adjustment = EmitterAdjustment::scaled(scale);
    // This is a factor too: a configured duration of -1 becomes 0.1.
    adjustment.duration = -0.1;
    return place(scene, "hitSpark", point, adjustment);
}

Ref<Emitter> CreateLargeBlueHitSpark(TrackedScene& scene, Vec2 point) {
    EmitterAdjustment adjustment = icy();
    adjustment.maxParticles *= 8;
    adjustment.duration = -0.1;
    return withSound(scene, place(scene, "hitSpark", point, adjustment), "shardHit");
}

Ref<Emitter> CreateBlood(TrackedScene& scene, Vec2 point) { return place(scene, "blood", point); }

Ref<Emitter> CreateFireTrail(TrackedScene& scene, Vec2 point) { return place(scene, "lavaTrail", point); }

Ref<Emitter> CreateFurnitureFragments(TrackedScene& scene, Vec2 point, const std::string& name) {
    EmitterAdjustment adjustment = EmitterAdjustment::scaled(consts::gameScale);
    adjustment.textureFileName = consts::effectsDir + name + ".png";
    return place(scene, "explode", point, adjustment);
}

Ref<Emitter> CreateExplosion(TrackedScene& scene, Vec2 point) {
    return withSound(scene, place(scene, "fireExplosion", point), "explosion");
}

Ref<Spell> CreateFireball(TrackedScene& scene, SpellOptions options) {
    return cast(scene, place(scene, "fireball", {}), kProjectileSize, std::move(options), CreateExplosion);
}

std::vector<Ref<Spell>> CreateIceShards(TrackedScene& scene, SpellOptions options, int count) {
    std::vector<Ref<Spell>> shards;
    // Half the spread is taken off first, so the fan is centred: 4 shards around 0 go to -22.5,
    // -7.5, 7.5 and 22.5. A single shard keeps the angle.
    options.angle -= kDegreesBetweenShards * (count - 1) / 2;
    for (int made = 0; made < count; ++made, options.angle += kDegreesBetweenShards) {
        const auto shard =
            cast(scene, place(scene, "fireball", {}, icy()), kProjectileSize, options, CreateLargeBlueHitSpark);
        if (shard) shards.push_back(shard);
    }
    return shards;
}

Ref<Spell> CreateAura(TrackedScene& scene, SpellOptions options) {
    const Bounds screen = scene.engine().screen().visible();
    options.position.y = screen.center().y;
    // CreateHitSpark has a third parameter, and a default argument is not part of a function's
    // type, so it needs this wrapper to fit HitEffect.
    const HitEffect spark = [](TrackedScene& where, Vec2 point) { return CreateHitSpark(where, point); };
    return cast(scene, place(scene, "goldenColumnLight", {}), {kAuraWidth, screen.height()}, std::move(options), spark);
}

Ref<Line> lightningBolt(TrackedScene& scene, Vec2 from, Vec2 to, std::optional<Millis> time) {
    Random& random = scene.app().random();
    const auto bolt = scene.view()->add<Line>(jaggedPath(random, from, to), 4, Color::hex(0xe4f3ff));
    // Both ends are captured by value, so the bolt keeps its place and only its joints change
    // every 30 ms. Without a time this goes on until the bolt is removed.
    bolt->every(kFlickerInterval, [bolt, &random, from, to] { bolt->setPoints(jaggedPath(random, from, to)); });
    if (time) bolt->after(*time, [bolt] { bolt->remove(); });
    return bolt;
}

}  // namespace plimble::actionEffects
