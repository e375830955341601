#pragma once

#include <cstddef>
#include <vector>

namespace plimble {

class Random;

/// A coloured shape, by positions from 1 in `colorNames` and `shapeNames`.
struct FigureCard {
    /// The frame of a shape that has no name.
    static constexpr int kPlainShape = 16;

    int color = 1;
    int shape = kPlainShape;

    bool operator==(const FigureCard&) const = default;
};

/// Cards of which exactly one fits what the question names.
struct FigureQuestion {
    std::vector<FigureCard> cards;
    std::size_t answer = 0;
    bool namesColor = true;
    bool namesShape = true;

    const FigureCard& target() const { return cards[answer]; }
};

FigureQuestion drawColorQuestion(Random& random, int level);
FigureQuestion drawShapeQuestion(Random& random, int level);

}  // namespace plimble
