#include "content/jigsaw/Layout.h"

#include <algorithm>

#include <fmt/format.h>

namespace plimble::content {

namespace {

constexpr double kPictureWidth = 720;
constexpr double kPictureHeight = 640;

/// Keeps an outline's soft edge inside its box.
constexpr double kClearance = 1.5;

struct Point {
    double x;
    double y;
};

/// A chain of cubic curves: its start, then two control points and an end for each.
using Curve = std::vector<Point>;

/// A side along the x axis with a tab of `depth` in its middle, between shoulders that swing the other way by `dip`.
Curve tabbedSide(double length, double depth, double dip) {
    const double middle = length / 2;
    const double shoulder = middle - 0.55 * depth;
    const auto onTab = [&](double across, double out) { return Point{middle - across * depth, out * depth}; };
    Curve side{{0, 0},
               {0.35 * shoulder, -0.2 * dip},
               {0.7 * shoulder, -dip},
               {shoulder, -dip},
               {middle - 0.3 * depth, -dip},
               onTab(0.2, 0),
               onTab(0.27, 0.14),
               onTab(0.335, 0.27),
               onTab(0.48, 0.38),
               onTab(0.48, 0.6),
               onTab(0.48, 0.85),
               onTab(0.26, 1),
               onTab(0, 1)};
    for (std::size_t i = side.size() - 1; i-- > 0;) side.push_back({length - side[i].x, side[i].y});
    return side;
}

/// The side between two pieces, of which the first reaches `forward` over the line and the second `backward`.
Curve sharedSide(double length, double forward, double backward) {
    constexpr double kDeepestDip = 0.14;  // of the tab's depth
    const double depth = std::max(forward, backward) - kClearance;
    const double dip = std::clamp(std::min(forward, backward) - kClearance, 0.0, kDeepestDip * depth);
    Curve side = tabbedSide(length, depth, dip);
    if (backward > forward) {
        for (Point& point : side) point.y = -point.y;
    }
    return side;
}

Curve straightSide(double length) { return {{0, 0}, {0, 0}, {length, 0}, {length, 0}}; }

/// The cells that the pieces would be without their tabs. A side is found by the cell below it or right of it.
class Grid {
public:
    explicit Grid(const Layout& layout)
        : layout_(layout),
          rows_(static_cast<int>(layout.pieces.size()) / layout.columns),
          cellWidth_(kPictureWidth / layout.columns),
          cellHeight_(kPictureHeight / rows_) {}

    /// From left to right.
    Curve topSide(int column, int row) const {
        const double line = row * cellHeight_;
        Curve side = straightSide(cellWidth_);
        if (row > 0 && row < rows_) {
            const Layout::Piece& above = at(column, row - 1);
            side = sharedSide(cellWidth_, above.y + above.height - line, line - at(column, row).y);
        }
        for (Point& point : side) point = {column * cellWidth_ + point.x, line + point.y};
        return side;
    }

    /// From top to bottom.
    Curve leftSide(int column, int row) const {
        const double line = column * cellWidth_;
        Curve side = straightSide(cellHeight_);
        if (column > 0 && column < layout_.columns) {
            const Layout::Piece& before = at(column - 1, row);
            side = sharedSide(cellHeight_, before.x + before.width - line, line - at(column, row).x);
        }
        for (Point& point : side) point = {line + point.y, row * cellHeight_ + point.x};
        return side;
    }

private:
    const Layout::Piece& at(int column, int row) const { return layout_.pieces[row * layout_.columns + column]; }

    const Layout& layout_;
    int rows_;
    double cellWidth_;
    double cellHeight_;
};

Curve reversed(Curve curve) {
    std::ranges::reverse(curve);
    return curve;
}

}  // namespace

std::string Layout::outlineOf(int piece) const {
    const Grid grid(*this);
    const int column = piece % columns;
    const int row = piece / columns;
    const Curve clockwise[] = {grid.topSide(column, row), grid.leftSide(column + 1, row),
                               reversed(grid.topSide(column, row + 1)), reversed(grid.leftSide(column, row))};

    std::string path = fmt::format("M{:.2f},{:.2f}", clockwise[0][0].x, clockwise[0][0].y);
    for (const Curve& side : clockwise) {
        for (std::size_t i = 1; i < side.size(); ++i)
            path += fmt::format("{}{:.2f},{:.2f}", i == 1 ? 'C' : ',', side[i].x, side[i].y);
    }
    return path + "Z";
}

}  // namespace plimble::content
