/*
 * Draws the boards of a bubble game: a wanted count is fixed first, then heaps of different
 * pictures are filled with that count or a near one, and shuffled into slot order.
 */
#include "activities/games/bubbles/MatchBoard.h"

#include <algorithm>
#include <array>

#include "activities/games/Draws.h"
#include "app/consts/Numbers.h"

namespace plimble {
namespace {

constexpr int kLargestHeap = 9;

const std::array<std::vector<Vec2>, kLargestHeap> kHeapLayouts{{
    {{0, 0}},
    {{-1, 0}, {1, 0}},
    {{-1, 1}, {1, 1}, {0, -1}},
    {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}},
    {{-1, 0}, {1, 0}, {-1, 2}, {1, 2}, {0, -2}},
    {{-1, 0}, {1, 0}, {-1, 2}, {1, 2}, {-1, -2}, {1, -2}},
    {{0, 0}, {-2, 0}, {2, 0}, {0, 2}, {-2, 2}, {2, 2}, {0, -2}},
    {{0, 0}, {-2, 0}, {2, 0}, {0, 2}, {-2, 2}, {2, 2}, {-1, -2}, {1, -2}},
    {{0, 0}, {-2, 0}, {2, 0}, {0, 2}, {-2, 2}, {2, 2}, {-2, -2}, {2, -2}, {0, -2}},
}};

// Moves one to three away from `wanted`, within 1 to 9. At the limits the clamp can land on
// `wanted` itself, and then one step the other way is taken: 9 moved up is clamped to 9 and
// becomes 8, and 1 moved down becomes 2.
int drawNearCount(Random& random, int wanted) {
    const int direction = random.coinFlip() ? 1 : -1;
    const int count = std::clamp(wanted + direction * random.draw(1, 3), 1, kLargestHeap);
    return count == wanted ? wanted - direction : count;
}

}  // namespace

MatchBoard drawMatchBoard(Random& random, const LevelRange& level) {
    MatchBoard board{.wanted = random.draw(level.startNum, level.endNum - 1)};
    // Heaps above half of the level's end get five bubbles in place of eight. With an end of 10, a
    // wanted 6 gives five and a wanted 5 gives eight.
    const bool largeHeaps = 2 * board.wanted > level.endNum;
    const int matches = largeHeaps ? random.draw(2, 4) : random.draw(3, 6);
    for (const int picture : drawDistinct(random, largeHeaps ? 5 : 8, consts::numOfImages)) {
        // The first `matches` heaps get the wanted count, which is why the order has to be
        // shuffled afterwards.
        const bool isMatch = std::ssize(board.heaps) < matches;
        board.heaps.push_back({isMatch ? board.wanted : drawNearCount(random, board.wanted), picture});
    }
    random.shuffle(board.heaps);
    return board;
}

// Counts start at 1 and the table at 0. A count outside 1 to 9 throws.
std::span<const Vec2> heapLayout(int count) { return kHeapLayouts.at(count - 1); }

}  // namespace plimble
