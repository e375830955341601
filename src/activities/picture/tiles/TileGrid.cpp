/*
 * Keeps the order of the tiles and turns swipes and random draws into swaps of neighbouring cells.
 * The functions that choose a swap only propose it; once the grid is built, its order changes in
 * apply() alone.
 */
#include "activities/picture/tiles/TileGrid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/consts/Numbers.h"
#include "engine/Random.h"

namespace plimble {

TileGrid::TileGrid(int cols, int rows) : cols_(cols), rows_(rows), tiles_(static_cast<std::size_t>(cols) * rows) {
    std::iota(tiles_.begin(), tiles_.end(), 0);
}

int TileGrid::cellOf(int tile) const { return static_cast<int>(std::ranges::find(tiles_, tile) - tiles_.begin()); }

// In a grid of 3 by 2, cell 5 is column 2, row 1, and its offset is {1, 0.5}.
Vec2 TileGrid::offsetOf(int cell) const { return Vec2{cell % cols_, cell / cols_} - Vec2{cols_ - 1, rows_ - 1} / 2; }

// The numbers are distinct and run from 0, so sorted means that every tile is in its own cell.
bool TileGrid::solved() const { return std::ranges::is_sorted(tiles_); }

void TileGrid::apply(Swap swap) { std::swap(tiles_[swap.from], tiles_[swap.to]); }

std::optional<int> TileGrid::neighbour(int cell, bool across, int step) const {
    const int col = cell % cols_ + (across ? step : 0);
    const int row = cell / cols_ + (across ? 0 : step);
    // Column and row are checked apart, because a step right from cell 2 in three columns would
    // otherwise wrap to cell 3 on the next row.
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return {};
    return row * cols_ + col;
}

std::optional<TileGrid::Swap> TileGrid::swipe(int tile, Vec2 travel) const {
    if (travel.length() <= consts::swipeThresh) return {};
    // An exact diagonal counts as vertical.
    const bool across = std::abs(travel.x) > std::abs(travel.y);
    const int from = cellOf(tile);
    const auto to = neighbour(from, across, (across ? travel.x : travel.y) > 0 ? 1 : -1);
    if (!to) return {};
    return Swap{from, *to};
}

int TileGrid::drawNeighbour(Random& random, int cell) const {
    const bool across = rows_ == 1 || (cols_ > 1 && random.coinFlip());
    const int step = random.coinFlip() ? -1 : 1;
    const auto preferred = neighbour(cell, across, step);
    // The axis chosen has at least two cells, so when one side is over the edge the other has a
    // neighbour.
    return preferred ? *preferred : neighbour(cell, across, -step).value();
}

TileGrid::Swap TileGrid::drawMixingSwap(Random& random) const {
    while (true) {
        const int from = random.draw(0, count() - 1);
        const int to = drawNeighbour(random, from);
        if (to != tileAt(from)) return {from, to};
    }
}

}  // namespace plimble
