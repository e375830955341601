/*
 * Draws a chain of matching tiles, and an order of laying them that grows outwards from a random
 * tile.
 */
#include "activities/games/boards/DominoSnake.h"

#include "app/consts/Numbers.h"
#include "play/boards/Draws.h"

namespace plimble {
namespace {

std::vector<int> drawDealingOrder(Random& random) {
    constexpr int kLast = DominoSnake::kLength - 1;
    int low = random.draw(0, kLast);
    int high = low;
    std::vector order{low};
    while (low > 0 || high < kLast) {
        // Once one end is reached, only the other direction is left and no coin is tossed.
        const bool forwards = low == 0 || (high < kLast && random.coinFlip());
        order.push_back(forwards ? ++high : --low);
    }
    return order;
}

}  // namespace

DominoSnake drawDominoSnake(Random& random, const LevelRange& level) {
    const std::vector<int> values = shuffledRange(random, level.startNum, level.endNum);
    const std::vector<int> pictures = shuffledRange(random, 1, consts::numOfImages);
    DominoSnake snake{.dealingOrder = drawDealingOrder(random)};
    // Tiles 1 and 2 both get value 1, tiles 2 and 3 both picture 1. Thirteen tiles need seven
    // values, or `at` throws.
    for (int i = 0; i < DominoSnake::kLength; ++i) snake.tiles.push_back({values.at((i + 1) / 2), pictures[i / 2]});
    return snake;
}

}  // namespace plimble
