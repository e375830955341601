#pragma once

#include <optional>
#include <vector>

#include "engine/display/Geometry.h"

namespace plimble {

class Random;

/// Which tile stands in which cell of a sliding puzzle. Cells count row by row from 0, and a tile has the number of its
/// home cell. Any two neighbours may swap, so every order can be solved.
class TileGrid {
public:
    struct Swap {
        int from = 0;  ///< The cell of the tile that is moved.
        int to = 0;
    };

    TileGrid() = default;
    /// With every tile at home. It needs two cells or more.
    TileGrid(int cols, int rows);

    int count() const { return static_cast<int>(tiles_.size()); }
    int tileAt(int cell) const { return tiles_[cell]; }
    int cellOf(int tile) const;
    /// In cells, from the middle of the grid.
    Vec2 offsetOf(int cell) const;
    bool solved() const;

    /// What a finger's travel on a tile asks for: nothing when it is too short, or leads over the edge.
    std::optional<Swap> swipe(int tile, Vec2 travel) const;
    /// A swap that does not take its tile home, and so never leaves the grid solved.
    Swap drawMixingSwap(Random& random) const;
    void apply(Swap swap);

private:
    std::optional<int> neighbour(int cell, bool across, int step) const;
    int drawNeighbour(Random& random, int cell) const;

    int cols_ = 0;
    int rows_ = 0;
    std::vector<int> tiles_;  ///< By cell.
};

}  // namespace plimble
