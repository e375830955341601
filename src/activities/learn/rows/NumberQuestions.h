#pragma once

#include <array>
#include <cstddef>

namespace plimble {

class Random;
struct LevelRange;

/// `a + b` or `a - b`.
struct Sum {
    int a = 0;
    int b = 0;
    int answer = 0;
};

Sum drawAddition(Random& random, const LevelRange& level);
/// Its answer may be 0.
Sum drawSubtraction(Random& random, const LevelRange& level);

/// Five numbers in a row that hold the answer, none below `least` or above the level's range.
std::array<int, 5> drawNumbersAround(Random& random, int answer, int least, const LevelRange& level);

/// Evenly spaced numbers, counting up or down, with one hidden.
struct NumberLine {
    std::array<int, 5> values{};
    std::size_t gap = 0;
    std::array<int, 4> choices{};  ///< All different, and one of them the answer.

    int answer() const { return values[gap]; }
};

NumberLine drawNumberLine(Random& random, const LevelRange& level);

}  // namespace plimble
