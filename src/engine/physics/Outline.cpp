/*
 * Finds the outline of a picture's solid part, and cuts polygons into triangles. For an outline,
 * `Grid` samples the picture in cells of one content unit and walks the borders between solid and
 * clear ones; the contour with the largest signed area is then simplified and moved to the
 * picture's centre. The y axis points down, so a positive cross product is a right turn, and the
 * sign of an area tells patches from holes.
 */
#include "engine/physics/Outline.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/ImageSheet.h"
#include "engine/render/Texture.h"

namespace plimble {
namespace {

constexpr double kToleranceOfCoarseness = 0.25;

double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Holds only for corners in clockwise order, which `triangulate` sees to. A point on an edge
// counts as inside.
bool contains(const Triangle& t, Vec2 p) {
    return cross(t[1] - t[0], p - t[0]) >= 0 && cross(t[2] - t[1], p - t[1]) >= 0 && cross(t[0] - t[2], p - t[2]) >= 0;
}

// The tip is `corner[1]`. A left turn there is a dent and no ear; a straight corner passes and
// yields a triangle without area. The triangle's own corners are left out by value, so a second
// point at the same place does not block the ear.
bool isEar(const Triangle& corner, const std::vector<Vec2>& polygon) {
    if (cross(corner[1] - corner[0], corner[2] - corner[1]) < 0) return false;
    return std::ranges::none_of(polygon,
                                [&](Vec2 p) { return std::ranges::count(corner, p) == 0 && contains(corner, p); });
}

class Grid {
public:
    Grid(Size size, const std::function<bool(Vec2)>& isSolid)
        : columns_(static_cast<int>(std::ceil(size.width))), rows_(static_cast<int>(std::ceil(size.height))) {
        // The centre of the top left cell: for a width of 4 the columns are sampled at -1.5, -0.5,
        // 0.5 and 1.5.
        const Vec2 first = Vec2{1 - size.width, 1 - size.height} / 2;
        for (int y = 0; y < rows_; ++y) {
            for (int x = 0; x < columns_; ++x) solid_.push_back(isSolid(first + Vec2{x, y}));
        }
        traced_.resize(solid_.size());
    }

    /// Every closed edge between solid and clear cells: clockwise around a patch, anticlockwise around a hole.
    std::vector<std::vector<Vec2>> contours() {
        std::vector<std::vector<Vec2>> found;
        for (int y = 0; y < rows_; ++y) {
            for (int x = 0; x < columns_; ++x) {
                // Each contour, a hole's too, has some solid cell's top edge on it, so starting at
                // top edges not yet traced finds each contour once.
                if (solid({x, y}) && !solid({x, y - 1}) && !traced_[index({x, y})]) found.push_back(follow({x, y}));
            }
        }
        return found;
    }

private:
    std::size_t index(Vec2 p) const { return static_cast<std::size_t>(std::floor(p.y) * columns_ + std::floor(p.x)); }
    // Whatever lies outside the picture is clear, so a patch that reaches the border is closed
    // there. The range is tested before the index is used.
    bool solid(Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < columns_ && p.y < rows_ && solid_[index(p)]; }

    /// Walks from corner to corner of the cells, keeping the solid ones on its right.
    std::vector<Vec2> follow(Vec2 start) {
        constexpr Vec2 kEast{1, 0};
        std::vector<Vec2> path;
        Vec2 at = start;
        Vec2 heading = kEast;
        // One solid cell at the origin gives (0,0), (1,0), (1,1), (0,1). The heading is part of
        // the end test because a contour can pass its first corner twice where two cells touch
        // only diagonally.
        do {
            if (heading == kEast) traced_[index(at)] = true;
            path.push_back(at);
            at += heading;
            const Vec2 right{-heading.y, heading.x};
            // The cell ahead on the right is asked first, so two solid cells that meet only at a
            // corner are not joined there.
            if (!solid(at + (heading + right) / 2)) {
                heading = right;
            } else if (solid(at + (heading - right) / 2)) {
                heading = -right;
            }
        } while (at != start || heading != kEast);
        return path;
    }

    int columns_;
    int rows_;
    std::vector<bool> solid_;
    std::vector<bool> traced_;  ///< Cells whose top edge is on a contour already.
};

/// Douglas and Peucker's simplification; it appends every kept point but the last.
void simplify(std::span<const Vec2> path, double tolerance, std::vector<Vec2>& kept) {
    // Zero for a closed path, whose ends are the same point; distance from that point then takes
    // the place of distance from the line.
    const Vec2 along = (path.back() - path.front()).normalized();
    const auto deviation = [&](Vec2 p) {
        return along == Vec2{} ? p.distanceTo(path.front()) : std::abs(cross(along, p - path.front()));
    };
    const auto farthest = std::ranges::max_element(path, {}, deviation);
    if (deviation(*farthest) <= tolerance) return kept.push_back(path.front());
    // The farthest point ends the first half and begins the second. As the last point of a path is
    // not appended, it is kept once, and so is the start of a closed path.
    simplify({path.begin(), farthest + 1}, tolerance, kept);
    simplify({farthest, path.end()}, tolerance, kept);
}

}  // namespace

double signedArea(const std::vector<Vec2>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

// Cuts off one ear at a time and starts over, as each cut changes its neighbours' corners. A
// polygon of n corners gives up to n - 2 triangles, a square 2; the loop ends early when a whole
// round finds no ear.
std::vector<Triangle> triangulate(std::vector<Vec2> polygon) {
    if (signedArea(polygon) < 0) std::ranges::reverse(polygon);
    std::vector<Triangle> triangles;
    std::size_t i = 0;
    while (polygon.size() >= 3 && i < polygon.size()) {
        const std::size_t count = polygon.size();
        const Triangle corner{polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]};
        if (isEar(corner, polygon)) {
            triangles.push_back(corner);
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

std::vector<Vec2> traceOutline(Size size, const std::function<bool(Vec2)>& isSolid, double coarseness) {
    const auto contours = Grid{size, isSolid}.contours();
    if (contours.empty()) return {};
    // Holes have negative areas, so the largest is the outer edge of a patch.
    std::vector<Vec2> edge = *std::ranges::max_element(contours, {}, signedArea);
    edge.push_back(edge.front());

    std::vector<Vec2> outline;
    // A coarseness of 8 allows 2 units. One of 2 would allow 0.5, and is raised to 1 so that the
    // one-unit stairs of a slanting edge are smoothed away.
    simplify(edge, std::max(1.0, coarseness * kToleranceOfCoarseness), outline);
    for (Vec2& corner : outline) corner -= Vec2{size.width, size.height} / 2;
    return outline;
}

std::vector<Vec2> traceOutline(const ImageFrame& frame, double coarseness) {
    const auto isSolidAt = [&frame](Vec2 point) { return isSolid(frame, point); };
    return traceOutline(frame.size, isSolidAt, coarseness);
}

bool isSolid(const ImageFrame& frame, Vec2 fromCenter) {
    constexpr int kHalfOpaque = 128;
    const Bounds picture = Bounds::around({}, frame.size);
    if (!frame || !picture.contains(fromCenter)) return false;
    const Vec2 fraction = Transform::mapping(picture, frame.region)(fromCenter);
    const Bitmap& pixels = frame.texture->pixels();
    const int x = static_cast<int>(fraction.x * pixels.width());
    const int y = static_cast<int>(fraction.y * pixels.height());
    return pixels.at(x, y).a >= kHalfOpaque;
}

}  // namespace plimble
