/*
 * Draws the random content of the two ordering boards: five consecutive numbers with one given, or
 * one picture with its five size ranks shuffled.
 */
#include "activities/learn/boards/OrderQuestion.h"

#include <array>

#include "app/consts/Names.h"
#include "play/boards/Draws.h"

namespace plimble {
namespace {

/// Each level adds one.
constexpr std::array kTypes{ContentType::Shape, ContentType::Toy, ContentType::Sweet};
constexpr int kFramesPerSheet = 16;

SizeRow drawPicture(Random& random, ContentType type) {
    if (type == ContentType::Shape) return {type, {"shapes", random.draw(1, consts::shapeNames.size())}, "shapes"};
    const int frame = random.draw(1, kFramesPerSheet);
    if (type == ContentType::Sweet) return {type, {"candies", frame}, "sweets"};
    return {type, {random.coinFlip() ? "res1" : "res2", frame}, "toysText"};
}

}  // namespace

NumberRow drawNumberRow(Random& random, const LevelRange& level) {
    // The last number must stay within the level: for 1 to 10 the first is at most 6, giving 6 to
    // 10. The range has to hold at least five numbers.
    const int first = random.draw(level.startNum, level.endNum - kOrderLength + 1);
    std::vector<int> loose = shuffledRange(random, first, first + kOrderLength - 1);
    const int given = loose.back();
    loose.pop_back();
    return {first, given, loose};
}

SizeRow drawSizeRow(Random& random, int level) {
    // Level 1 offers only shapes, level 2 also toys, level 3 all; at() throws for an index beyond
    // the list.
    SizeRow row = drawPicture(random, kTypes.at(random.index(level)));
    row.ranks = shuffledRange(random, 1, kOrderLength);
    return row;
}

}  // namespace plimble
