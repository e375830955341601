/*
 * Holds the state of the grid and changes it one step at a time. Each line has a path, and each
 * cell an owner, which must agree: steps are added only in enter() and taken off only in
 * removeLastStep(), which change both together. The order of the cases in enter() matters, since
 * the earlier ones cut or erase what the later ones then test.
 */
#include "activities/board/flow/FlowBoard.h"

#include <algorithm>
#include <numeric>

namespace plimble {

FlowBoard::FlowBoard(int rows, int cols)
    : rows_(rows),
      cols_(cols),
      endPoint_(static_cast<std::size_t>(rows * cols)),
      owner_(static_cast<std::size_t>(rows * cols), -1),
      hintLocked_(static_cast<std::size_t>(rows * cols)) {}

std::optional<FlowBoard> FlowBoard::make(const FlowLevelRecord& level, const FlowCellTypes& types) {
    if (!level.isSound()) return std::nullopt;
    FlowBoard board(level.rows(), level.cols());
    for (const auto& line : level.lines) {
        if (line.empty()) continue;
        const int number = board.lineCount();
        std::vector<int> cells;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const bool end = i == 0 || i + 1 == line.size();
            // The cell types must fit the places in the line: a point at either end and a route in
            // between, or the level is refused.
            if (line[i].type != (end ? types.Point : types.Route)) return std::nullopt;
            const int cell = board.cellAt(line[i].col, line[i].row);
            cells.push_back(cell);
            board.endPoint_[cell] = end;
            // End points belong to their line for good; route cells stay at -1 until a path enters
            // them.
            if (end) board.owner_[cell] = number;
        }
        board.solutions_.push_back(std::move(cells));
    }
    board.paths_.resize(board.solutions_.size());
    board.completed_.resize(board.solutions_.size());
    return board;
}

std::vector<int> FlowBoard::neighbours(int cell) const {
    const int col = colOf(cell), row = rowOf(cell);
    std::vector<int> found;
    if (col > 1) found.push_back(cell - 1);
    if (col < cols_) found.push_back(cell + 1);
    if (row > 1) found.push_back(cell - cols_);
    if (row < rows_) found.push_back(cell + cols_);
    return found;
}

std::optional<int> FlowBoard::lineOf(int cell) const {
    return owner_[cell] < 0 ? std::nullopt : std::optional(owner_[cell]);
}

int FlowBoard::completedCount() const { return static_cast<int>(std::ranges::count(completed_, true)); }

bool FlowBoard::coversBoard() const {
    const auto covered = std::accumulate(paths_.begin(), paths_.end(), std::size_t{0},
                                         [](std::size_t sum, const auto& path) { return sum + path.size(); });
    return static_cast<int>(covered) == cellCount();
}

bool FlowBoard::isSolved() const { return completedCount() == lineCount() && coversBoard(); }

std::optional<int> FlowBoard::firstUnjoined() const {
    const auto line = std::ranges::find(completed_, false);
    if (line == completed_.end()) return std::nullopt;
    return static_cast<int>(line - completed_.begin());
}

bool FlowBoard::canStart(int cell) const { return !hintLocked_[cell] && (endPoint_[cell] || owner_[cell] >= 0); }

// Does not ask whether the two cells touch; callers take the cell from neighbours().
bool FlowBoard::canEnter(int head, int cell) const {
    return !hintLocked_[cell] && (!endPoint_[cell] || owner_[cell] == owner_[head]);
}

FlowBoard::Step FlowBoard::enter(int head, int cell, bool byHint) {
    const int line = owner_[head];
    std::vector<int>& path = paths_[line];
    // No cell is numbered -1, so an empty path has a start that equals nothing.
    const auto start = [&] { return path.empty() ? -1 : path.front(); };

    // Onto a path: one's own is backed up to the cell, unless the drag starts it afresh from its other end; another
    // colour's is taken away whole.
    if (!endPoint_[cell] && owner_[cell] >= 0) {
        if (owner_[cell] != line) {
            erase(owner_[cell]);
        } else if (endPoint_[head] && head != start()) {
            // With 0, 1, 2 joined from 0, a drag from 2 into 1 erases the path, and the steps
            // below begin it again as 2, 1.
            erase(line);
        } else {
            // The cell is already on the path, so cutting back is the whole step: nothing is
            // added.
            cutBack(line, cell);
            return {.head = cell};
        }
    }
    // A drag from the middle of its path leaves the rest behind, so that a path never branches.
    if (!path.empty() && head != path.back()) cutBack(line, head);
    // From an end point that a complete path already reaches, the path starts afresh.
    if (endPoint_[head] && !path.empty() && start() != cell) erase(line);
    // Stepping back into the start takes the path away.
    if (endPoint_[cell] && !path.empty() && start() == cell) {
        erase(line);
        return {.head = cell};
    }

    // The start is recorded only along with the first step, so a path never holds a single cell
    // between calls.
    if (path.empty()) path.push_back(head);
    path.push_back(cell);
    owner_[cell] = line;
    if (byHint) hintLocked_[cell] = true;
    if (endPoint_[cell]) {
        completed_[line] = true;
        return {.completed = true};
    }
    return {.head = cell};
}

// No cell matches -1, so every step is removed.
void FlowBoard::erase(int line) { cutBack(line, -1); }

void FlowBoard::cutBack(int line, int cell) {
    std::vector<int>& path = paths_[line];
    while (path.size() > 1 && path.back() != cell) removeLastStep(line);
    // What is left is a start without a step, which counts as no path. Cutting 0, 1, 2 back to 1
    // leaves 0, 1, but cutting it back to 0 leaves it empty.
    if (path.size() == 1) path.clear();
}

void FlowBoard::removeLastStep(int line) {
    std::vector<int>& path = paths_[line];
    const int cell = path.back();
    path.pop_back();
    // An end point keeps its owner, or no drag could find its line again.
    if (!endPoint_[cell]) owner_[cell] = -1;
    hintLocked_[cell] = false;
    // Whichever step goes, the path no longer reaches its far end.
    completed_[line] = false;
}

}  // namespace plimble
