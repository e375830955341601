#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/Geometry.h"

namespace plimble {

class Random;

enum class MatrixTheme { shapesAndColor, twoShapes, twoShapesAndColors, house, toys, sweets, snacks, sweets2 };

struct MatrixPicture {
    std::string_view sheet;
    int frame = 1;
    double scale = 1;
    std::optional<int> colorId;  ///< A position in `activityColor`, from 1.
    Vec2 offset;                 ///< From the centre of its card.

    bool operator==(const MatrixPicture&) const = default;
};

/// Counts from 0.
struct MatrixCell {
    int row = 0;
    int column = 0;

    bool operator==(const MatrixCell&) const = default;
};

/// A grid in which every cell wants the card that combines the header of its column with that of its row.
struct MatrixQuestion {
    static constexpr double kCardSide = 156;

    MatrixTheme theme = MatrixTheme::shapesAndColor;
    std::vector<MatrixPicture> columns;
    std::vector<MatrixPicture> rows;
    /// Every cell but the first, whose card is given, in the order in which their cards are dealt.
    std::vector<MatrixCell> queue;

    /// From the back to the front.
    std::vector<MatrixPicture> cardOf(MatrixCell cell) const;
};

MatrixQuestion drawMatrixQuestion(Random& random, int level);

}  // namespace plimble
