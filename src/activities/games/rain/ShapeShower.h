#pragma once

#include <vector>

namespace plimble {

class Random;

/// A coloured shape, by positions from 1 in `shapeNames` and `colorNames`.
struct Combination {
    int shape = 1;
    int color = 1;

    bool operator==(const Combination&) const = default;
};

/// One board of shape rain: what falls, and which of it the child is to touch.
struct ShapeShower {
    enum class Kind { shape = 1, color, shapeAndColor };

    Kind kind = Kind::shape;
    std::vector<Combination> combinations;  ///< All different, and not all correct.
    Combination target;
    std::vector<Combination> drops;  ///< In the order in which they fall; about a third at least are correct.

    bool namesShape() const { return kind != Kind::color; }
    bool namesColor() const { return kind != Kind::shape; }
    bool isCorrect(const Combination& combination) const;
};

ShapeShower drawShapeShower(Random& random, int level);

}  // namespace plimble
