#pragma once

#include <vector>

#include "app/consts/Activities.h"
#include "engine/display/Geometry.h"

namespace plimble {

class Random;

/// So many plates, each to get the same number of sweets.
struct Sharing {
    int plates = 2;
    int perPlate = 1;

    int total() const { return plates * perPlate; }
};

/// `levelIndex` counts from 1.
Sharing drawSharing(Random& random, int levelIndex, const LevelRange& level);

/// Where so many sweets lie on a plate, from its centre: in a ring, or a single one in the middle.
std::vector<Vec2> placesOnPlate(int count, double radius);

}  // namespace plimble
