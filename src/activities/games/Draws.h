#pragma once

#include <vector>

#include "engine/Random.h"
#include "engine/display/Geometry.h"
#include "play/boards/Draws.h"

namespace plimble {

/// So many different numbers from 1 to `highest`, in any order.
inline std::vector<int> drawDistinct(Random& random, int count, int highest) {
    std::vector<int> numbers = shuffledRange(random, 1, highest);
    numbers.resize(count);
    return numbers;
}

/// A whole-number offset of up to `reach` either way on each axis.
inline Vec2 drawOffset(Random& random, int reach) { return {random.draw(-reach, reach), random.draw(-reach, reach)}; }

}  // namespace plimble
