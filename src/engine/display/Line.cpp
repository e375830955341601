/*
 * Draws a polyline from triangles kept between frames. Points come in through `append`, which also
 * widens the extent; `draw` has `meshFor` add those the mesh lacks, then paints up to two points
 * directly and longer lines by way of a kept picture. The const drawing methods fill `drawn_`, so
 * a change that is more than an added point must reset it.
 */
#include "engine/display/Line.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace plimble {
namespace {

double distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 heading = (to - from).normalized();
    // The projection on the segment, clamped to its ends: for (7, 4) and a segment from (0, 0) to
    // (4, 0), 7 becomes 4 and the distance is 5. Equal ends give a zero heading and the distance
    // to that point.
    const double along = (point.x - from.x) * heading.x + (point.y - from.y) * heading.y;
    return point.distanceTo(from + heading * std::clamp(along, 0.0, from.distanceTo(to)));
}

}  // namespace

Line::Line(Group& parent, std::vector<Vec2> points, double strokeWidth, Color color)
    : Node(parent), strokeWidth_(strokeWidth) {
    placeByOrigin();
    setColor(color);
    setPoints(std::move(points));
}

Line::Line(Group& parent, Vec2 from, Vec2 to, double strokeWidth, Color color)
    : Line(parent, std::vector{from, to}, strokeWidth, color) {}

void Line::append(Vec2 point) {
    if (!alive()) return;
    const Bounds dot = Bounds::at(point, {});
    // The first point replaces the extent, as uniting with the zero rectangle would pull in the
    // origin.
    extent_ = points_.empty() ? dot : extent_.united(dot);
    points_.push_back(point);
    invalidate();
}

void Line::setPoints(std::vector<Vec2> points) {
    // `meshFor` goes by the number of points alone, so three new points in place of three old ones
    // would leave the old triangles.
    drawn_ = {};
    change(points_, {});
    change(extent_, {});
    for (const Vec2 point : points) append(point);
}

bool Line::covers(Vec2 local) const {
    const auto touches = [&](Vec2 from, Vec2 to) { return distanceToSegment(local, from, to) <= strokeWidth_ / 2; };
    // Tests neighbouring pairs, so a single point is never touched.
    return std::ranges::adjacent_find(points_, touches) != points_.end();
}

const Mesh& Line::meshFor(double pixel) const {
    Drawn& drawn = drawn_;
    if (!drawn.mesh || drawn.mesh->pixel() != pixel || drawn.width != strokeWidth_ || drawn.cap != cap_) {
        // Starts the count again at 0 and drops the picture too, as both were made from the old
        // outline.
        drawn = {.mesh = Mesh(pixel), .width = strokeWidth_, .cap = cap_};
    }
    Mesh& mesh = *drawn.mesh;
    for (; drawn.points < points_.size(); ++drawn.points) {
        const Vec2 point = points_[drawn.points];
        drawn.points == 0 ? mesh.startPolyline(point, strokeWidth_, cap_) : mesh.extendPolyline(point);
    }
    return mesh;
}

void Line::draw(Painter& painter) const {
    const double pixel = 1 / painter.pixelsPerUnit();
    if (strokeWidth_ <= 0 || points_.empty() || !painter.shows(localBounds().grown(pixel))) return;
    const Mesh& mesh = meshFor(pixel);
    if (points_.size() <= 2) return painter.mesh(mesh, color());

    // It overlaps itself at its joints, so it is drawn at full strength on a picture of its own, and that is faded. The
    // picture keeps all but the cap at the end, which the next point replaces.
    const Color solid = color().withAlpha(1);
    // Compared without alpha, so a line that only fades keeps its picture.
    if (drawn_.color != solid) drawn_.picture = {};
    const auto lasting = [&](const Painter& flat, bool fresh) {
        const std::size_t lasts = mesh.lastingVertices();
        flat.meshFrom(mesh, fresh ? 0 : drawn_.vertices, solid, lasts);
        drawn_.color = solid;
        drawn_.vertices = lasts;
    };
    const auto cap = [&](const Painter& flat) { flat.meshFrom(mesh, mesh.lastingVertices(), solid); };
    painter.flattened(drawn_.picture, localBounds(), color().a, lasting, cap);
}

}  // namespace plimble
