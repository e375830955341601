#pragma once

#include <vector>

#include "content/raster/Bitmap.h"

namespace plimble::content {

struct Point {
    double x = 0;
    double y = 0;
};

/// The outer edge of a picture's largest blot of ink, in pixels, going round clockwise as the eye sees it. Ink is
/// smoothed over `smoothing` pixels first, so that a gap or a whisker narrower than that does not change the edge.
std::vector<Point> outlineOf(const Bitmap& picture, int smoothing);

/// Corners of an outline that keep its shape best, in its order. Those that lie nearer than `gap` to another go first.
class Corners {
public:
    Corners(std::vector<Point> outline, double gap);

    /// The `count` corners that last longest as the outline is worn down.
    std::vector<Point> keep(int count) const;

    /// The most corners that keep their distance from one another.
    int roomy() const { return roomy_; }

    /// How far the outline strays from the polygon of those corners, on average.
    double strayOf(int count) const;

private:
    std::vector<bool> keptAt(int count) const;

    std::vector<Point> outline_;
    std::vector<int> rank_;  ///< the number of corners that remain when each point is worn away
    int roomy_ = 0;
};

/// Turns a ring of corners so that it starts at the top, nearest the middle when several are as high.
std::vector<Point> fromTheTop(std::vector<Point> corners);

}  // namespace plimble::content
