#pragma once

#include <optional>
#include <vector>

#include "activities/board/maze/MazeRecord.h"

namespace plimble {

/// The dotted lattice of the wall board for one maze size, centred in the content area.
struct MazeLattice {
    double cell = 0;
    int columns = 0, rows = 0;
    Vec2 origin;

    static MazeLattice of(SizeOption size, Size content);

    /// The nearest node, halves going up. The lattice goes on beyond its dots.
    Vec2 snap(Vec2 point) const;
};

/// The nodes that one finger has passed over while drawing a wall.
class MazeStroke {
public:
    MazeStroke(const MazeLattice& lattice, Vec2 press);

    /// Records the node under the finger once it is a cell or more from the last one. Returns true when it did.
    bool moveTo(Vec2 point);
    /// A stroke that never went a cell in all makes no wall, however much the finger wandered.
    bool makesWalls() const { return travelled_ >= lattice_.cell && points_.size() >= 2; }
    const std::vector<Vec2>& points() const { return points_; }

private:
    MazeLattice lattice_;
    std::vector<Vec2> points_;
    double travelled_ = 0;
};

/// Where the figure and the home stand on a new board: the safe area's top-left and bottom-right corners, the figure
/// no further left than `clearRightOf`, so that it starts beside the back button and grabbing it never presses back.
struct MazeCorners {
    Vec2 player, home;
};
MazeCorners mazeCorners(Bounds safeArea, Size player, Size home, double clearRightOf = 0);

/// The record as it is saved: the walls in drawing order, and the figure and the home where they stand. A picture
/// that is not on the board keeps its saved place or, without one, takes its corner, so that the maze always has a
/// start and a goal.
MazeRecord completedMaze(MazeRecord record, std::optional<Vec2> player, std::optional<Vec2> home,
                         const MazeCorners& corners, std::vector<MazeWall> walls);

}  // namespace plimble
