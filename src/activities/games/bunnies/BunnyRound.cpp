/*
 * Draws the numbers of a set: its target, how fast bunnies come, and what they hold.
 */
#include "activities/games/bunnies/BunnyRound.h"

#include <algorithm>

#include "engine/Random.h"

namespace plimble {
namespace {

constexpr double kTargetChance = 0.3;
constexpr int kFastestLevel = 3;

}  // namespace

int BunnyRound::drawFirstValue(Random& random) const { return random.draw(level.startNum, level.endNum); }

int BunnyRound::drawNextValue(Random& random) const {
    // The plain draw can hit the target too: with ten values its chance is 0.3 + 0.7 / 10 = 37%.
    return random.fraction() < kTargetChance ? target : drawFirstValue(random);
}

BunnyRound drawBunnyRound(Random& random, int levelIndex, const LevelRange& level) {
    // The target comes from the upper half, 5 to 10 for an end of 10. The period is 1600 ms at
    // index 1 and stays at 800 ms from index 3 on.
    return {.level = level,
            .target = random.draw(level.endNum / 2, level.endNum),
            .period = 2000ms - 400ms * std::min(levelIndex, kFastestLevel)};
}

}  // namespace plimble
