#include "activities/music/Rays.h"

#include <cmath>

#include "app/App.h"
#include "app/AppState.h"
#include "engine/motion/Owner.h"
#include "engine/motion/Sequence.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Furniture.h"

namespace plimble::music {
namespace {

constexpr double kTurn = 10;
constexpr Millis kTurnTime = 3000ms;
/// A third of a degree at a time, which looks the same as turning smoothly, and draws the rays a tenth of a second
/// apart rather than every frame.
constexpr Millis kTurnStep = 100ms;

}  // namespace

Task turnForever(Owner& owner, const Ref<>& target) {
    return owner.sequence().tween(target, {.dRotation = kTurn, .time = kTurnTime, .every = kTurnStep}).repeat();
}

Ref<Image> addRays(App& app, const Ref<Group>& parent) {
    const AppState& state = app.state();
    const auto rays = app.assetLoader().NewImage(parent, "bg_rays").at(state.center);
    if (!rays) return rays;
    rays->setBlend(Blend::Multiply);
    utils::nowAndOnResize(rays, [&state, rays = rays.get()] {
        const double reach = std::hypot(state.screenFullW, state.screenFullH);
        rays->setScale(reach / std::min(rays->width(), rays->height()));
    });
    return rays;
}

}  // namespace plimble::music
