#pragma once

#include <optional>
#include <vector>

#include "activities/board/flow/FlowLevel.h"

namespace plimble {

/// The rules of the path-joining grid, with no display object in sight. Cells count row by row from 0, lines from 0
/// in the level's order. A path is the list of the cells that it has been drawn through, from the cell where it
/// started; a path with no step is no path, and is empty.
class FlowBoard {
public:
    /// Where a step leaves the drag.
    struct Step {
        std::optional<int> head;  ///< The cell that the drag goes on from; none once a path is complete.
        bool completed = false;   ///< The step joined its line's two end points.
    };

    /// Nothing for a level whose lines are not each two end points with route cells between.
    static std::optional<FlowBoard> make(const FlowLevelRecord& level, const FlowCellTypes& types);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int cellCount() const { return rows_ * cols_; }
    int lineCount() const { return static_cast<int>(solutions_.size()); }
    int cellAt(int col, int row) const { return (row - 1) * cols_ + col - 1; }
    int colOf(int cell) const { return cell % cols_ + 1; }
    int rowOf(int cell) const { return cell / cols_ + 1; }
    /// The cells beside one, left, right, up and down, as far as they lie on the board.
    std::vector<int> neighbours(int cell) const;

    bool isEndPoint(int cell) const { return endPoint_[cell]; }
    /// The line that a cell belongs to: always, for an end point; while a path runs through it, for a route cell.
    std::optional<int> lineOf(int cell) const;
    bool isHintLocked(int cell) const { return hintLocked_[cell]; }
    /// The line's cells in the level's order, from one end point to the other.
    const std::vector<int>& solution(int line) const { return solutions_[line]; }
    const std::vector<int>& path(int line) const { return paths_[line]; }
    bool isCompleted(int line) const { return completed_[line]; }
    int completedCount() const;
    /// Every path is complete, and together they fill the board.
    bool isSolved() const;
    bool coversBoard() const;
    /// The first line, in the level's order, whose path is not complete.
    std::optional<int> firstUnjoined() const;

    /// A drag may begin on an end point, or on a cell that a path runs through, unless a hint has drawn it.
    bool canStart(int cell) const;
    /// A drag from `head` may enter a route cell, or an end point of the head's line, unless a hint has drawn it.
    bool canEnter(int head, int cell) const;
    /// Enters a neighbour of the head, which `canEnter` allows, by the rules of the grid. A hint's step locks the cell.
    Step enter(int head, int cell, bool byHint = false);
    /// Takes the whole of a line's path away.
    void erase(int line);
    /// The first cell of a line that a hint draws, which it locks.
    void lock(int cell) { hintLocked_[cell] = true; }

private:
    FlowBoard(int rows, int cols);
    /// Removes steps from the end of the path until its last enters `cell`, or all of them when none does.
    void cutBack(int line, int cell);
    void removeLastStep(int line);

    int rows_ = 0, cols_ = 0;
    std::vector<std::vector<int>> solutions_;
    std::vector<std::vector<int>> paths_;
    std::vector<bool> completed_;
    std::vector<bool> endPoint_;
    std::vector<int> owner_;  ///< The line of each cell, or -1.
    std::vector<bool> hintLocked_;
};

}  // namespace plimble
