#pragma once

namespace plimble {

/// Penner's curves, each family in its four forms.
enum class Ease {
    // clang-format off
    InQuad, OutQuad, InOutQuad, OutInQuad,
    InCubic, OutCubic, InOutCubic, OutInCubic,
    InQuart, OutQuart, InOutQuart, OutInQuart,
    InQuint, OutQuint, InOutQuint, OutInQuint,
    InSine, OutSine, InOutSine, OutInSine,
    InExpo, OutExpo, InOutExpo, OutInExpo,
    InCirc, OutCirc, InOutCirc, OutInCirc,
    InBack, OutBack, InOutBack, OutInBack,
    InElastic, OutElastic, InOutElastic, OutInElastic,
    InBounce, OutBounce, InOutBounce, OutInBounce,
    // clang-format on
    Linear,
    ThereAndBack,  ///< Reaches the target at half time and ends where it began.
};

/// How far a value has come when the share `t` of the time has passed. Exact at both ends.
double ease(Ease curve, double t);

}  // namespace plimble
