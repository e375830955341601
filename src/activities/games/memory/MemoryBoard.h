#pragma once

#include <vector>

#include "app/consts/Activities.h"
#include "engine/display/Geometry.h"

namespace plimble {

class Random;

/// What a tile hides.
struct Face {
    enum class Kind { Symbol, Picture };

    Kind kind = Kind::Symbol;
    int value = 1;  ///< The number or letter, or the picture's index for `index2Image`.

    auto operator<=>(const Face&) const = default;
};

struct MemoryGrid {
    int rows;
    int columns;
    int picturePairs;  ///< The other pairs are of symbols.
    double tileScale;
    Vec2 step;

    /// Of a tile counted row by row from 0, from the grid's centre.
    Vec2 placeOf(int tile) const;
};

struct MemoryBoard {
    MemoryGrid grid;
    std::vector<Face> faces;  ///< Row by row. Two pairs may be of the same picture.
};

MemoryBoard drawMemoryBoard(Random& random, int levelIndex, const LevelRange& level);

}  // namespace plimble
