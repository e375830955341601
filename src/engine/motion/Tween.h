#pragma once

#include <optional>
#include <string_view>

#include "engine/display/Geometry.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Task.h"
#include "engine/motion/Time.h"

namespace plimble {

inline constexpr Millis kDefaultTweenTime = 500ms;

/// Where a tween takes a display object, and how. Start values are read when the delay ends; end values are exact.
/// C++ wants the fields named in this order: place, size, turn, alpha, then timing, then callbacks.
struct Tween {
    std::optional<Vec2> position;
    std::optional<double> x, y;
    std::optional<double> dx, dy;  ///< Relative to the start.
    std::optional<double> scale;   ///< Both axes.
    std::optional<double> xScale, yScale;
    std::optional<double> width, height;
    std::optional<double> rotation;
    std::optional<double> dRotation;  ///< Relative to the start.
    std::optional<double> alpha;

    Millis time = kDefaultTweenTime;
    Millis delay{};
    /// When set, the object takes the tween's values only so often, from the start of each run, and at its end: a slow
    /// drift of scenery looks the same in steps of a pixel or so, and costs a picture only at each.
    Millis every{};
    Ease ease = Ease::Linear;
    int iterations = 1;  ///< Or `kForever`. Each runs from the same start.
    bool from = false;   ///< Jumps to the given values at once and tweens back to the present ones.
    Tag tag;

    Callback onStart;
    Callback onComplete;      ///< Also when nothing moved; never after a cancel or the object's removal.
    bool thenRemove = false;  ///< Removes the object at the end, before `onComplete`.
};

/// A tween of any number: a filter's strength, a colour, a volume, a counter.
struct Animation {
    double from = 0;
    double to = 1;
    Millis time = kDefaultTweenTime;
    Millis delay{};
    Ease ease = Ease::Linear;
    int iterations = 1;
    std::function<void(double)> onValue;
    Callback onComplete;
};

}  // namespace plimble
