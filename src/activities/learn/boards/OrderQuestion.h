#pragma once

#include <vector>

#include "app/consts/Activities.h"
#include "app/consts/Enums.h"
#include "toolkit/ItemBatch.h"

namespace plimble {

class Random;

/// How many things there are to put in order.
inline constexpr int kOrderLength = 5;

/// Consecutive numbers, of which one is in its place from the start.
struct NumberRow {
    int first = 1;
    int given = 1;
    std::vector<int> loose;  ///< The others, shuffled.
};

NumberRow drawNumberRow(Random& random, const LevelRange& level);

/// One picture in several sizes.
struct SizeRow {
    ContentType type = ContentType::Shape;
    utils::SheetPicture picture;
    const char* word = "";   ///< What the question calls them: a string key and a sound id.
    std::vector<int> ranks;  ///< As they lie at first, from the left; 1 is the largest.
};

SizeRow drawSizeRow(Random& random, int level);

}  // namespace plimble
