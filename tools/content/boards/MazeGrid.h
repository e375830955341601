#pragma once

#include <string_view>
#include <vector>

namespace plimble::content {

struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint&) const = default;
};

/// A straight wall between two points of the grid.
struct GridWall {
    GridPoint from, to;
};

/// A maze of square cells in which every cell can be reached from every other by exactly one way.
class MazeGrid {
public:
    /// The same text gives the same maze. Corridors mostly wind on, with a few short dead ends off them.
    MazeGrid(int columns, int rows, std::string_view seed);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// Whether a wall stands on the east or the south side of a cell; the edges of the board are walls too.
    bool eastWall(int column, int row) const;
    bool southWall(int column, int row) const;

    /// The walls, each run along a grid line as one wall: the level ones from top to bottom, then the upright ones.
    std::vector<GridWall> walls() const;
    /// The cell furthest along the corridors from `from`, of those at least `apart` steps from it as the crow flies
    /// along the rows and columns.
    GridPoint furthestFrom(GridPoint from, int apart) const;

private:
    std::vector<int> distancesFrom(GridPoint from) const;
    int index(int column, int row) const { return row * columns_ + column; }
    bool isOpen(int column, int row, int dx, int dy) const;

    int columns_;
    int rows_;
    std::vector<bool> east_, south_;
};

}  // namespace plimble::content
