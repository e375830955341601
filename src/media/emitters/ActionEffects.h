#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/consts/Numbers.h"
#include "engine/display/Emitter.h"
#include "engine/display/Line.h"
#include "media/emitters/Spell.h"

namespace plimble {

class TrackedScene;

/// Effects for action games, each in the view of a scene. The app ships none of their configurations: a `Create…`
/// makes nothing until the one that it names has been added to `EmitterEffects::Effects`.
namespace actionEffects {

/// "blueGalaxy" and "portalInwards".
void CreatePortalEffect(TrackedScene& scene, const Ref<Group>& group, Vec2 point, double scale = consts::gameScale);
/// "hitSpark".
Ref<Emitter> CreateHitSpark(TrackedScene& scene, Vec2 point, double scale = consts::gameScale);
Ref<Emitter> CreateLargeBlueHitSpark(TrackedScene& scene, Vec2 point);
/// "blood".
Ref<Emitter> CreateBlood(TrackedScene& scene, Vec2 point);
/// "lavaTrail".
Ref<Emitter> CreateFireTrail(TrackedScene& scene, Vec2 point);
/// "explode", with the picture of that name in the effects folder.
Ref<Emitter> CreateFurnitureFragments(TrackedScene& scene, Vec2 point, const std::string& name);
/// "fireExplosion".
Ref<Emitter> CreateExplosion(TrackedScene& scene, Vec2 point);

/// "fireball". It explodes on what it hits.
Ref<Spell> CreateFireball(TrackedScene& scene, SpellOptions options);
/// "fireball" in blue, spread evenly around the options' angle.
std::vector<Ref<Spell>> CreateIceShards(TrackedScene& scene, SpellOptions options, int count);
/// "goldenColumnLight", as high as the screen.
Ref<Spell> CreateAura(TrackedScene& scene, SpellOptions options);

/// A bolt that flickers for so long, or until it is removed.
Ref<Line> lightningBolt(TrackedScene& scene, Vec2 from, Vec2 to, std::optional<Millis> time = {});

}  // namespace actionEffects
}  // namespace plimble
