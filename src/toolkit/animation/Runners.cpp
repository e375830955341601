/*
 * Builds sequences that move an object by tween or by hops, and returns each so that a caller can
 * append to it. Hops take their time from the distance, at 8 units a frame, and not from an
 * option. Whatever must wait for an earlier step is added to the sequence, as the plain statements
 * here run at once, while it is being built.
 */
#include "toolkit/animation/Runners.h"

#include <cmath>

#include "app/App.h"
#include "app/AppState.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/display/Node.h"
#include "engine/motion/Clock.h"
#include "media/Music.h"

namespace plimble::utils {
namespace {

constexpr double kHopStep = 8;  // a frame
constexpr double kHopHeight = 75;
constexpr double kHopLength = 500;
constexpr double kHopPhase = 0.02;
// 500 / 8 is 62.5, cut to 62 whole frames.
constexpr int kFramesPerHop = static_cast<int>(kHopLength / kHopStep);
constexpr Millis kTurnTime = 300ms;

void addHops(Sequence& sequence, App& app, const Ref<>& object, Vec2 from, Vec2 to) {
    const double step = to.x < from.x ? -kHopStep : kHopStep;
    // `step` has the sign of the distance, so the quotient is not negative. From 0 to 100 this is
    // 12 + 1 = 13 frames, which reach 104; the closing call then sets the object exactly on `to`.
    // That call is also the only place where the height of `to` counts.
    const double frames = std::floor((to.x - from.x) / step) + 1;
    const Millis time = frames * app.engine().clock().frameTime();
    const auto show = [&app, object, from, step](double elapsed) {
        if (!object) return;
        const auto frame = std::lround(elapsed);
        // Frames 1, 63 and 125 begin a hop and sound the bounce. Frame 0 gives -1, as C++ keeps
        // the sign in a remainder, and stays silent.
        const auto inHop = (frame - 1) % kFramesPerHop;
        if (inHop == 0) app.music().playEventSound("bounce");
        // One hop is nearly a full turn of the sine, so it passes both above and below the
        // starting height. The signed `step` mirrors the wave for a trip to the left.
        const double wave = std::sin(kHopPhase + inHop * 2 * std::numbers::pi * step / kHopLength);
        object->setPosition(from + Vec2{frame * step, wave * kHopHeight});
    };
    sequence.animate({.to = frames, .time = time, .onValue = show})
        .alongside(object, {.time = time})  // moves nothing, but ends the sequence if the object is removed
        .call([object, to] { object->setPosition(to); });
}

}  // namespace

Sequence runCustomTransition(Owner& owner, const Ref<>& object, Vec2 to, const RunOptions& options) {
    return owner.sequence().tween(
        object, {.position = to, .time = options.time, .ease = options.ease, .thenRemove = options.removeAtEnd});
}

Sequence runLinearTransition(Owner& owner, const Ref<>& object, Vec2 to, RunOptions options) {
    options.ease = Ease::Linear;
    return runCustomTransition(owner, object, to, options);
}

Sequence runPopTransition(Owner& owner, const Ref<>& object, Vec2 from, Vec2 to, Millis time) {
    App& app = App::of(owner);
    // Drawn afresh for each use, so the way in and the way back may spring differently.
    const auto spring = [&app] { return app.random().coinFlip() ? Ease::OutBack : Ease::OutElastic; };
    app.music().playEventSound("appear");
    return runCustomTransition(owner, object, to, {.time = time, .ease = spring()})
        .wait(time)
        .tween(object, {.position = from,
                        .time = time,
                        .ease = spring(),
                        .onStart = [&app] { app.music().playEventSound("hide"); },
                        .thenRemove = true});
}

Sequence runBounceTransition(Owner& owner, const Ref<>& object, Vec2 from, Vec2 to, const HopOptions& options) {
    // Done at once, so the object does not wait at its old place for the first frame.
    object->setPosition(from);
    Sequence sequence = owner.sequence();
    addHops(sequence, App::of(owner), object, from, to);
    if (options.removeAtEnd) sequence.call([object] { object->remove(); });
    return sequence;
}

Sequence runBounceAndReturnTransition(Owner& owner, const Ref<>& object, Vec2 from, Vec2 to,
                                      const HopAndReturnOptions& options) {
    App& app = App::of(owner);
    // Leaves `removeAtEnd` off, as the same object is needed for the second half.
    Sequence sequence = runBounceTransition(owner, object, from, to);
    if (app.random().coinFlip()) {
        // Queued, because a direct call would turn the object before it had hopped away.
        sequence.call([object, scale = options.turnXScale] { object->setXScale(scale); });
        addHops(sequence, app, object, to, from);
        return sequence.tween(object, {.xScale = options.endXScale, .time = kTurnTime});
    }
    // Widened by the object's width, so that it comes in from beyond the edge.
    const Bounds outside = app.state().visible().grown(object->width());
    // Having left on one side, it enters from the opposite one and hops on in the same direction,
    // so its scale is not touched.
    const double otherSide = to.x < app.state().sceneOriginX ? outside.right : outside.left;
    addHops(sequence, app, object, {otherSide, to.y}, from);
    return sequence;
}

}  // namespace plimble::utils
