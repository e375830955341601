#pragma once

#include "app/consts/Activities.h"
#include "engine/motion/Time.h"

namespace plimble {

class Random;

/// What one set of whack-a-bunny is about.
struct BunnyRound {
    LevelRange level;
    int target = 0;
    Millis period{};  ///< Between two chances for a bunny to pop up.

    /// What a bunny holds when it first comes up.
    int drawFirstValue(Random& random) const;
    /// And from then on, which favours the target.
    int drawNextValue(Random& random) const;
};

BunnyRound drawBunnyRound(Random& random, int levelIndex, const LevelRange& level);

}  // namespace plimble
