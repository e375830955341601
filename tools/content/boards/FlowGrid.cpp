#include "content/boards/FlowGrid.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "content/packs/pictures/Dice.h"

namespace plimble::content {

namespace {

constexpr int kShortestLine = 3;
/// Moves of the path's ends for each cell: enough that no trace of the first, back and forth, path is left.
constexpr int kShufflesPerCell = 60;
constexpr int kShuffleTries = 400;

bool areNeighbours(GridPoint a, GridPoint b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

/// Back and forth along the rows.
FlowLine snake(int size) {
    FlowLine path;
    for (int row = 0; row < size; ++row) {
        for (int i = 0; i < size; ++i) path.push_back({row % 2 == 0 ? i : size - 1 - i, row});
    }
    return path;
}

/// Moves one end of a path through every cell to another neighbour: the path is joined to it there, and the part
/// beyond is turned round so that it still ends somewhere.
void moveAnEnd(FlowLine& path, int size, Dice& dice) {
    if (dice.toss()) std::ranges::reverse(path);
    const GridPoint end = path.front();
    const GridPoint steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const GridPoint step = steps[dice.below(4)];
    const GridPoint to{end.x + step.x, end.y + step.y};
    if (to.x < 0 || to.y < 0 || to.x >= size || to.y >= size || to == path[1]) return;
    const auto at = std::ranges::find(path, to);
    std::reverse(path.begin(), at);
}

/// Whether a cell would lie beside a cell of the line other than its last: the line could then be cut short there,
/// and the child would find a way that leaves cells over.
bool touches(const FlowLine& line, GridPoint cell) {
    return std::any_of(line.begin(), line.end() - 1, [&](GridPoint other) { return areNeighbours(other, cell); });
}

/// Cuts the path into lines wherever it would run beside itself.
std::vector<FlowLine> cutWhereItTouches(const FlowLine& path) {
    std::vector<FlowLine> board(1);
    for (const GridPoint cell : path) {
        if (!board.back().empty() && touches(board.back(), cell)) board.emplace_back();
        board.back().push_back(cell);
    }
    return board;
}

/// Whether two lines, joined end to end at `a`'s back and `b`'s front, would be one line that touches itself nowhere.
bool joinsCleanly(const FlowLine& a, const FlowLine& b) {
    if (!areNeighbours(a.back(), b.front())) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            if ((i + 1 != a.size() || j != 0) && areNeighbours(a[i], b[j])) return false;
        }
    }
    return true;
}

/// Joins lines end to end, the shortest first, until there are as few as asked for or no two can be joined.
void join(std::vector<FlowLine>& board, std::size_t lines, Dice& dice) {
    while (board.size() > lines) {
        std::ranges::stable_sort(board, {}, &FlowLine::size);
        bool joined = false;
        for (std::size_t i = 0; i < board.size() && !joined; ++i) {
            const std::size_t offset = dice.below(board.size());
            for (std::size_t n = 0; n < board.size() && !joined; ++n) {
                const std::size_t j = (offset + n) % board.size();
                if (i == j) continue;
                // Each way round of each of the two.
                for (int turn = 0; turn < 4 && !joined; ++turn) {
                    FlowLine a = board[i], b = board[j];
                    if (turn & 1) std::ranges::reverse(a);
                    if (turn & 2) std::ranges::reverse(b);
                    if (!joinsCleanly(a, b)) continue;
                    a.insert(a.end(), b.begin(), b.end());
                    board[i] = std::move(a);
                    board.erase(board.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
        if (!joined) return;
    }
}

/// Cuts the longest lines in two until there are as many as asked for, or none is long enough. A part of a line that
/// touches itself nowhere touches itself nowhere either.
void split(std::vector<FlowLine>& board, std::size_t lines, Dice& dice) {
    while (board.size() < lines) {
        const auto longest = std::ranges::max_element(board, {}, &FlowLine::size);
        const auto spare = static_cast<std::ptrdiff_t>(longest->size()) - 2 * kShortestLine;
        if (spare < 0) return;
        const auto at = kShortestLine + static_cast<std::ptrdiff_t>(dice.below(static_cast<std::size_t>(spare) + 1));
        FlowLine rest(longest->begin() + at, longest->end());
        longest->erase(longest->begin() + at, longest->end());
        board.push_back(std::move(rest));
    }
}

}  // namespace

std::vector<FlowLine> fillBoard(int size, int lines, std::string_view seed) {
    if (lines * kShortestLine > size * size) throw std::invalid_argument("too many lines for the board");
    Dice dice(seed);
    FlowLine path = snake(size);
    for (int tries = 0; tries < kShuffleTries; ++tries) {
        for (int i = 0; i < kShufflesPerCell * size * size / 4; ++i) moveAnEnd(path, size, dice);
        std::vector<FlowLine> board = cutWhereItTouches(path);
        join(board, static_cast<std::size_t>(lines), dice);
        split(board, static_cast<std::size_t>(lines), dice);
        const auto isShort = [](const FlowLine& line) { return static_cast<int>(line.size()) < kShortestLine; };
        if (static_cast<int>(board.size()) == lines && std::ranges::none_of(board, isShort)) {
            // Back in the order of the path, so that a line's number says nothing of its length.
            std::ranges::sort(
                board, {}, [&](const FlowLine& line) { return std::ranges::find(path, line.front()) - path.begin(); });
            return board;
        }
    }
    throw std::runtime_error("no board fits the rule");
}

}  // namespace plimble::content
