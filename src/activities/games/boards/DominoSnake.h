#pragma once

#include <vector>

#include "app/consts/Activities.h"

namespace plimble {

class Random;

struct DominoTile {
    int value = 1;
    int picture = 1;  ///< For `index2Image`.
};

/// A chain of tiles. The first two share their picture, the next two their value, and so on in turn.
struct DominoSnake {
    static constexpr int kLength = 13;

    std::vector<DominoTile> tiles;
    /// Positions in `tiles`. The first lies there from the start, and each later one joins those before it at an end.
    std::vector<int> dealingOrder;
};

DominoSnake drawDominoSnake(Random& random, const LevelRange& level);

}  // namespace plimble
