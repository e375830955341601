/*
 * Marks cells bare as a finger passes and keeps a running count of the covered ones, so that
 * asking for it needs no search.
 */
#include "play/scratch/CoverGrid.h"

#include <algorithm>
#include <cmath>

namespace plimble {
namespace {

constexpr double kCellSize = 10;
constexpr int kReach = 3;  ///< In cells, to each side.

// Rounds down on both sides of the centre: -5 gives cell -1, where a bare cast would give 0, the
// same as for 5.
int cellAt(double distance) { return static_cast<int>(std::floor(distance / kCellSize)); }

}  // namespace

CoverGrid::CoverGrid(Size size)
    : halfCols_(cellAt(size.width / 2)),
      halfRows_(cellAt(size.height / 2)),
      bare_(static_cast<std::size_t>(2 * halfCols_ + 1) * (2 * halfRows_ + 1)),
      covered_(count()) {}

void CoverGrid::rub(Vec2 point) {
    const int midCol = cellAt(point.x) + halfCols_;
    const int midRow = cellAt(point.y) + halfRows_;
    for (int row = std::max(0, midRow - kReach); row <= std::min(2 * halfRows_, midRow + kReach); ++row) {
        for (int col = std::max(0, midCol - kReach); col <= std::min(2 * halfCols_, midCol + kReach); ++col) {
            auto bare = bare_[row * (2 * halfCols_ + 1) + col];
            // Strokes overlap, so a cell is counted off only the first time.
            if (!bare) --covered_;
            bare = true;
        }
    }
}

}  // namespace plimble
