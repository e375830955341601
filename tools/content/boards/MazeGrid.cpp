/*
 * Carves a maze out of a board on which every wall stands, then answers questions about it from
 * two lists of flags, one for east walls and one for south walls. The constructor does all the
 * carving, and nothing changes the flags afterwards. Walls are turned into long lines for drawing,
 * and distances are found by a search that goes through the openings.
 */
#include "content/boards/MazeGrid.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <queue>

#include "content/packs/pictures/Dice.h"

namespace plimble::content {

namespace {

struct Step {
    int dx, dy;
};
// East, south, west, north. The place in this list is also the heading kept with each carved cell,
// so the order affects which maze a seed gives.
constexpr std::array<Step, 4> kSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

/// How often the carving goes on from an older cell rather than the newest: each time it does, a side corridor
/// begins, and so, most often, a dead end.
constexpr double kBranching = 0.12;
/// How often a corridor goes on straight when it can.
constexpr double kStraightOn = 0.45;

}  // namespace

// Each step opens one wall between a carved cell and an uncarved one. A board of 4 by 3 thus ends
// with 11 openings for its 12 cells, which joins them all without a loop. Both sizes must be at
// least 1, as the first cell is drawn from them.
MazeGrid::MazeGrid(int columns, int rows, std::string_view seed)
    : columns_(columns),
      rows_(rows),
      east_(static_cast<std::size_t>(columns * rows), true),
      south_(static_cast<std::size_t>(columns * rows), true) {
    Dice dice(seed);
    std::vector<bool> carved(east_.size(), false);
    struct Cell {
        int column, row, heading;
    };
    std::vector<Cell> open{{static_cast<int>(dice.below(columns)), static_cast<int>(dice.below(rows)), 0}};
    carved[index(open[0].column, open[0].row)] = true;

    while (!open.empty()) {
        const std::size_t at = dice.share() < kBranching ? dice.below(open.size()) : open.size() - 1;
        const Cell cell = open[at];
        std::vector<int> ways;
        for (int way = 0; way < 4; ++way) {
            const int column = cell.column + kSteps[way].dx, row = cell.row + kSteps[way].dy;
            if (column >= 0 && row >= 0 && column < columns && row < rows && !carved[index(column, row)])
                ways.push_back(way);
        }
        // Carved cells stay carved, so a cell without ways can't gain one later and is dropped.
        // The loop ends when every cell has been dropped.
        if (ways.empty()) {
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(at));
            continue;
        }
        // The even draw comes first and going straight may overrule it. With three ways open, one
        // of them ahead, straight on has a chance of 0.45 + 0.55 / 3, about 0.63. Drawing in
        // another order would change the maze of every seed.
        int way = ways[dice.below(ways.size())];
        if (std::ranges::find(ways, cell.heading) != ways.end() && dice.share() < kStraightOn) way = cell.heading;
        const Cell next{cell.column + kSteps[way].dx, cell.row + kSteps[way].dy, way};
        // A wall belongs to the cell west or north of it.
        if (kSteps[way].dx != 0) east_[index(std::min(cell.column, next.column), cell.row)] = false;
        // A step up from (4, 3) to (4, 2) clears the south wall of (4, 2).
        if (kSteps[way].dy != 0) south_[index(cell.column, std::min(cell.row, next.row))] = false;
        carved[index(next.column, next.row)] = true;
        open.push_back(next);
    }
}

bool MazeGrid::eastWall(int column, int row) const { return column == columns_ - 1 || east_[index(column, row)]; }
bool MazeGrid::southWall(int column, int row) const { return row == rows_ - 1 || south_[index(column, row)]; }

// Expects a step of one cell along one axis. The way off the board counts as closed, which keeps
// the search below within the flags.
bool MazeGrid::isOpen(int column, int row, int dx, int dy) const {
    const int x = column + dx, y = row + dy;
    if (x < 0 || y < 0 || x >= columns_ || y >= rows_) return false;
    if (dx != 0) return !eastWall(std::min(column, x), row);
    return !southWall(column, std::min(row, y));
}

std::vector<GridWall> MazeGrid::walls() const {
    std::vector<GridWall> walls;
    // Each unbroken run of wall sides along a grid line is one wall. `at(line, i)` is whether the i-th side stands.
    const auto runsAlong = [&](int lines, int sides, auto at, auto point) {
        // One more line than cells, for the far edge. If sides 2, 3 and 4 stand, they become one
        // wall from point 2 to point 5, and the scan goes on from side 5.
        for (int line = 0; line <= lines; ++line) {
            for (int side = 0; side < sides;) {
                if (!at(line, side)) {
                    ++side;
                    continue;
                }
                const int start = side;
                while (side < sides && at(line, side)) ++side;
                walls.push_back({point(line, start), point(line, side)});
            }
        }
    };
    // Grid line y has the north sides of row y; line x the west sides of column x.
    runsAlong(
        rows_, columns_, [&](int line, int column) { return line == 0 || southWall(column, line - 1); },
        [](int line, int at) {
            return GridPoint{at, line};
        });
    runsAlong(
        columns_, rows_, [&](int line, int row) { return line == 0 || eastWall(line - 1, row); },
        [](int line, int at) {
            return GridPoint{line, at};
        });
    return walls;
}

// A breadth-first search in which -1 marks a cell not reached yet.
std::vector<int> MazeGrid::distancesFrom(GridPoint from) const {
    std::vector<int> distance(east_.size(), -1);
    std::queue<GridPoint> next;
    distance[index(from.x, from.y)] = 0;
    next.push(from);
    while (!next.empty()) {
        const GridPoint cell = next.front();
        next.pop();
        for (const Step step : kSteps) {
            if (!isOpen(cell.x, cell.y, step.dx, step.dy)) continue;
            const int to = index(cell.x + step.dx, cell.y + step.dy);
            if (distance[to] >= 0) continue;
            distance[to] = distance[index(cell.x, cell.y)] + 1;
            next.push({cell.x + step.dx, cell.y + step.dy});
        }
    }
    return distance;
}

// On a tie the first cell in row order wins. If no cell is `apart` steps away, `from` itself is
// returned.
GridPoint MazeGrid::furthestFrom(GridPoint from, int apart) const {
    const std::vector<int> distance = distancesFrom(from);
    GridPoint furthest = from;
    int most = -1;
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const bool isFar = std::abs(column - from.x) + std::abs(row - from.y) >= apart;
            if (isFar && distance[index(column, row)] > most) {
                most = distance[index(column, row)];
                furthest = {column, row};
            }
        }
    }
    return furthest;
}

}  // namespace plimble::content
