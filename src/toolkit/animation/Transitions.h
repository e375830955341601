#pragma once

#include <string_view>

#include "engine/display/Ref.h"
#include "engine/motion/Owner.h"

/// The small movements by which an object answers a child or draws the eye. Each ends with its owner or its object.
/// To go on after one, add to its sequence:
///
///     utils::rotateTransition(scene, card, 20).call([this] { locked_ = false; });
namespace plimble::utils {

inline constexpr Millis kFeedbackTime = 450ms;

// In these three, `firstLeg` is whatever else the first leg does, such as `{.dy = -40}` or `{.delay = 200ms}`, and an
// empty `sound` is silence.
struct RotateOptions {
    Millis time = kFeedbackTime;
    std::string_view sound = "blup3";
    Tween firstLeg;
};

struct ScaleOptions {
    Millis time = kFeedbackTime;
    Tween firstLeg;
};

struct MoveOptions {
    Millis time = kFeedbackTime;
    std::optional<std::string_view> sound;  ///< "draw" for a move and "jump" for a bounce, unless given.
    Tween firstLeg;
};

/// A wiggle: `angle` degrees one way, as far the other way, and back.
Sequence rotateTransition(Owner& owner, const Ref<>& object, double angle, RotateOptions options = {});
/// A bounce in size: to `base - delta`, to `base + delta`, and to `base`.
Sequence scaleTransition(Owner& owner, const Ref<>& object, double base, double delta, ScaleOptions options = {});
/// Goes past `to` by `overshoot`, as far back the other way, and settles. The last two legs take 150 ms each.
Sequence moveTransition(Owner& owner, const Ref<>& object, Vec2 to, Vec2 overshoot, MoveOptions options = {});
/// As `moveTransition`, in three equal legs.
Sequence bounceTransition(Owner& owner, const Ref<>& object, Vec2 to, Vec2 overshoot, MoveOptions options = {});

struct SwingOptions {
    double scale = 0.95;
    double rotation = 0;
    Vec2 offset;
    std::optional<Vec2> rest;  ///< Where the object stands now, unless given.
    Millis time = 1000ms;      ///< Of a leg.
    Millis delay{};            ///< Before each leg.
    Millis every{};            ///< See `Tween::every`.
    int count = kForever;      ///< Of legs.
};

/// Swings between `offset` and `rotation` and their opposites.
Sequence transitionObjRepeat(Owner& owner, const Ref<>& object, const SwingOptions& options = {});

struct PulseOptions {
    double scale = 0.95;
    Millis time = 1000ms;  ///< Of a leg.
};

/// Squeezes it across and down in turn, without end.
Task scaleButton(Owner& owner, const Ref<>& object, const PulseOptions& options = {});

struct SwayOptions {
    bool rotate = false;  ///< 30 degrees each way.
    bool bob = false;     ///< A quarter of its height each way.
    double speed = 1;     ///< Legs in 30 seconds.
    double scale = 0.6;
};

/// Grows to one and a half times `scale` and shrinks to `scale` in turn, until it is cancelled or removed.
Task rotateButton(const Ref<>& object, const SwayOptions& options = {});

}  // namespace plimble::utils
