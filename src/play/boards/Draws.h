#pragma once

#include <numeric>
#include <vector>

#include "engine/Random.h"

namespace plimble {

/// The whole numbers from `low` to `high`, in a random order. Its first few are a draw in which nothing repeats.
inline std::vector<int> shuffledRange(Random& random, int low, int high) {
    std::vector<int> numbers(high - low + 1);
    std::iota(numbers.begin(), numbers.end(), low);
    random.shuffle(numbers);
    return numbers;
}

}  // namespace plimble
