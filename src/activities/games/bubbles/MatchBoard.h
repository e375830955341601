#pragma once

#include <span>
#include <vector>

#include "app/consts/Activities.h"
#include "engine/display/Geometry.h"

namespace plimble {

class Random;

/// So many copies of one of the pictures of `index2Image`.
struct Heap {
    int count = 1;
    int picture = 1;
};

/// "Pop all the bubbles with three items": several heaps have that count, at least one has not, and no two are of the
/// same picture.
struct MatchBoard {
    int wanted = 1;
    std::vector<Heap> heaps;  ///< Eight or five, in the order of their slots.
};

MatchBoard drawMatchBoard(Random& random, const LevelRange& level);

/// Where the pictures of a heap of 1 to 9 lie around its centre, in halves of a picture's width.
std::span<const Vec2> heapLayout(int count);

}  // namespace plimble
