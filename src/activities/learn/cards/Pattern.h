#pragma once

#include <cstddef>
#include <vector>

#include "app/consts/Enums.h"

namespace plimble {

class Random;

/// One element of a pattern.
struct PatternUnit {
    int picture = 1;  ///< Which shape, toy or sweet, from 1.
    int color = 1;    ///< Of a shape: a position in `activityColor`, from 1.
    double turn = 0;
    double scale = 1;

    bool operator==(const PatternUnit&) const = default;
};

/// A row that repeats its first few units, with one gap. All the units are offered to fill it.
struct Pattern {
    ContentType content = ContentType::Shape;
    std::vector<PatternUnit> units;
    std::size_t period = 2;
    std::size_t length = 6;
    std::size_t gap = 0;

    const PatternUnit& at(std::size_t place) const { return units[place % period]; }
    const PatternUnit& answer() const { return at(gap); }
};

Pattern drawPattern(Random& random, int level);

}  // namespace plimble
