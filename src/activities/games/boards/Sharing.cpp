/*
 * Draws how many sweets go on how many plates, and spreads their places evenly round a ring.
 */
#include "activities/games/boards/Sharing.h"

#include "engine/Random.h"
#include "toolkit/animation/Geometry.h"

namespace plimble {

Sharing drawSharing(Random& random, int levelIndex, const LevelRange& level) {
    const int plates = levelIndex + random.draw(1, 2);
    // Rounded down, so the total stays within the level: 20 over 3 plates gives 6, hence 3 to 6
    // each.
    const int most = level.endNum / plates;
    return {plates, random.draw(most / 2, most)};
}

std::vector<Vec2> placesOnPlate(int count, double radius) {
    if (count == 1) return {Vec2{}};
    std::vector<Vec2> places;
    for (int k = 1; k <= count; ++k) places.push_back(utils::forcesByAngle(radius, k * 360.0 / count));
    return places;
}

}  // namespace plimble
