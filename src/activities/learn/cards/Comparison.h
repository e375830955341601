#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace plimble {

class Random;
struct LevelRange;

/// A row of things with one measure each, of which exactly one is the least or the most, whichever is asked for.
struct Comparison {
    std::vector<int> values;
    bool asksForMost = false;
    /// From 0, in a quiz's list of words: those for two things, then those for more, each starting with the least.
    int form = 0;

    std::size_t answer() const;
};

/// Amounts or numbers within the level's range.
Comparison drawAmounts(Random& random, int level, const LevelRange& range);
/// Moves values by one, within the range, until the one asked for stands alone.
void breakTie(Comparison& comparison, const LevelRange& range);

/// Its values are lengths in units, all different.
struct ToolComparison : Comparison {
    static constexpr int kTypes = 8;

    std::vector<int> types;  ///< From 1.
};

ToolComparison drawTools(Random& random, int level, int longest);

/// Sixteen pictures to compare by size.
struct PictureSheet {
    const char* id;
    bool holdsShapes;
    std::array<int, 16> ink;  ///< The percentage of each frame that its picture covers.
};

/// Its values are the sides of square pictures, all different.
struct SizeComparison : Comparison {
    const PictureSheet* sheet = nullptr;
    std::vector<int> frames;  ///< From 1.
};

/// The picture asked for also covers clearly the least or the most of the screen: a thin arrow is never "the largest"
/// beside a square that is nearly as wide.
SizeComparison drawSizes(Random& random, int level);

}  // namespace plimble
