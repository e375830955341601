/*
 * Builds the tween sequences that wiggle, resize, move or swing an object, and hands them back to
 * the caller. The one-shot transitions write their own target and time into the caller's
 * `firstLeg`, so whatever else it holds, such as a delay, applies to that leg alone. Moves and
 * bounces share one overshoot helper and differ in how they divide the time and in their default
 * sound. The repeating ones share `alternate`, which plays two tweens in turn. Where a resting
 * value is read from the object, it is read at the call, not when a leg starts.
 */
#include "toolkit/animation/Transitions.h"

#include <algorithm>

#include "app/App.h"
#include "engine/display/Node.h"
#include "media/Music.h"

namespace plimble::utils {
namespace {

constexpr Millis kSettleTime = 150ms;

// A null object is skipped because the app, and with it the music, is reached through the object.
void playFor(const Ref<>& object, std::string_view sound) {
    if (object && !sound.empty()) App::of(*object).music().playEventSound(sound);
}

/// The caller has set how long the first leg takes.
Sequence overshootAndSettle(Owner& owner, const Ref<>& object, Vec2 to, Vec2 overshoot, Tween first, Millis legTime) {
    // Replaces any position the caller put in `first`. With `to` at x 100 and an overshoot of 10,
    // the legs end at 110, 90 and 100.
    first.position = to + overshoot;
    return owner.sequence()
        .tween(object, std::move(first))
        .tween(object, {.position = to - overshoot, .time = legTime})
        .tween(object, {.position = to, .time = legTime});
}

// A negative count repeats the pair without end. Otherwise there is at least one leg, even for a
// count of 0, and an odd count stops on `first`: 3 legs play first, second, first.
Sequence alternate(Owner& owner, const Ref<>& object, const Tween& first, const Tween& second, int legs = kForever) {
    Sequence sequence = owner.sequence();
    if (legs < 0) return sequence.tween(object, first).tween(object, second).repeat();
    for (int leg = 0; leg < std::max(legs, 1); ++leg) sequence.tween(object, leg % 2 == 0 ? first : second);
    return sequence;
}

}  // namespace

Sequence rotateTransition(Owner& owner, const Ref<>& object, double angle, RotateOptions options) {
    playFor(object, options.sound);
    // Read before any leg runs, as all three targets are measured from it: from 0 with an angle of
    // 20 the object turns to 20, to -20 and back to 0.
    const double rest = object->rotation();
    const Millis legTime = options.time / 3;
    options.firstLeg.rotation = rest + angle;
    options.firstLeg.time = legTime;
    return owner.sequence()
        .tween(object, std::move(options.firstLeg))
        .tween(object, {.rotation = rest - angle, .time = legTime})
        .tween(object, {.rotation = rest, .time = legTime});
}

Sequence scaleTransition(Owner& owner, const Ref<>& object, double base, double delta, ScaleOptions options) {
    // The middle leg covers twice the distance of the others and so gets twice the time: 400 ms
    // are split into 100, 200 and 100.
    options.firstLeg.scale = base - delta;
    options.firstLeg.time = options.time / 4;
    return owner.sequence()
        .tween(object, std::move(options.firstLeg))
        .tween(object, {.scale = base + delta, .time = options.time / 2})
        .tween(object, {.scale = base, .time = options.time / 4});
}

Sequence moveTransition(Owner& owner, const Ref<>& object, Vec2 to, Vec2 overshoot, MoveOptions options) {
    // An unset sound takes the default, while one that is set but empty stays empty and plays
    // nothing.
    playFor(object, options.sound.value_or("draw"));
    // The settling legs keep their 150 ms whatever the total: 450 ms leave 150 for the first leg.
    // Below 300 ms the first leg gets zero, not a negative time, and the whole still lasts 300.
    options.firstLeg.time = std::max(options.time - 2 * kSettleTime, Millis{});
    return overshootAndSettle(owner, object, to, overshoot, std::move(options.firstLeg), kSettleTime);
}

Sequence bounceTransition(Owner& owner, const Ref<>& object, Vec2 to, Vec2 overshoot, MoveOptions options) {
    playFor(object, options.sound.value_or("jump"));
    const Millis legTime = options.time / 3;
    options.firstLeg.time = legTime;
    return overshootAndSettle(owner, object, to, overshoot, std::move(options.firstLeg), legTime);
}

Sequence transitionObjRepeat(Owner& owner, const Ref<>& object, const SwingOptions& options) {
    // Fixed once, so that both poses are absolute and repeated swings do not drift. A rest at x
    // 100 with an offset of 10 gives 110 and 90.
    const Vec2 rest = options.rest.value_or(object->position());
    const auto leg = [&](double side) {
        // `side` flips the offset and the rotation but not the scale, so the size changes on the
        // first leg and then holds.
        return Tween{.position = rest + options.offset * side,
                     .scale = options.scale,
                     .rotation = options.rotation * side,
                     .time = options.time,
                     .delay = options.delay,
                     .every = options.every};
    };
    return alternate(owner, object, leg(1), leg(-1), options.count);
}

Task scaleButton(Owner& owner, const Ref<>& object, const PulseOptions& options) {
    const Tween across{.xScale = options.scale, .yScale = 1, .time = options.time};
    const Tween down{.xScale = 1, .yScale = options.scale, .time = options.time};
    // Begins with the pose that changes the width. An object left squeezed across by an earlier
    // pulse first gets its full width back, rather than spending a leg on the pose it already has.
    return object->xScale() == 1 ? alternate(owner, object, across, down) : alternate(owner, object, down, across);
}

Task rotateButton(const Ref<>& object, const SwayOptions& options) {
    constexpr Millis kSlowestLeg = 30s;
    constexpr double kGrowth = 1.5;
    constexpr double kAngle = 30;
    if (!object) return {};

    // The two sizes are `scale` and 1.5 times it. With 0.6, an object at 1 first shrinks to 0.6,
    // and one at 0.5 first grows to 0.9.
    const bool shrinksFirst = object->xScale() > options.scale;
    // An object that is already turned one way starts by turning the other way.
    const double turn = !options.rotate ? 0 : object->rotation() > 0 ? -kAngle : kAngle;
    const double rise = options.bob ? object->height() / 4 : 0;
    const auto leg = [&](double side, bool shrinks) {
        // `speed` divides the time, so it must not be zero; a speed of 15 gives legs of 2 seconds.
        // Both legs are built before either plays, so they share the same starting `y`.
        return Tween{.y = object->y() - rise * side,
                     .scale = options.scale * (shrinks ? 1 : kGrowth),
                     .rotation = turn * side,
                     .time = kSlowestLeg / options.speed};
    };
    // The object is its own owner here, so the sway needs no scene to hold it. Side and size
    // change together from leg to leg.
    return alternate(*object, object, leg(1, shrinksFirst), leg(-1, !shrinksFirst));
}

}  // namespace plimble::utils
