#pragma once

#include "engine/display/Ref.h"
#include "engine/motion/Owner.h"

/// Ways to take an object from one place to another. Each ends with its owner or its object; to go on after one, add
/// to its sequence.
namespace plimble::utils {

struct RunOptions {
    Millis time = kDefaultTweenTime;
    Ease ease = Ease::Linear;
    bool removeAtEnd = false;
};

Sequence runCustomTransition(Owner& owner, const Ref<>& object, Vec2 to, const RunOptions& options = {});
/// Whatever `ease` the options name.
Sequence runLinearTransition(Owner& owner, const Ref<>& object, Vec2 to, RunOptions options = {});

/// Springs to `to`, stays, springs back to `from` and is removed. Each of the three takes `time`.
Sequence runPopTransition(Owner& owner, const Ref<>& object, Vec2 from, Vec2 to, Millis time);

struct HopOptions {
    bool removeAtEnd = false;
};

/// Hops across at a fixed pace, on a wave around the height of `from`, and lands on `to`.
Sequence runBounceTransition(Owner& owner, const Ref<>& object, Vec2 from, Vec2 to, const HopOptions& options = {});

struct HopAndReturnOptions {
    double endXScale = 1;
    double turnXScale = -1;
};

/// Hops to `to`, which is off the screen. Then, by chance, it turns and hops back, or comes in from the other side.
Sequence runBounceAndReturnTransition(Owner& owner, const Ref<>& object, Vec2 from, Vec2 to,
                                      const HopAndReturnOptions& options = {});

}  // namespace plimble::utils
