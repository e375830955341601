#include "engine/display/Line.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace plimble {
namespace {

double distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 heading = (to - from).normalized();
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
    extent_ = points_.empty() ? dot : extent_.united(dot);
    points_.push_back(point);
    invalidate();
}

void Line::setPoints(std::vector<Vec2> points) {
    change(points_, {});
    change(extent_, {});
    for (const Vec2 point : points) append(point);
}

bool Line::covers(Vec2 local) const {
    const auto touches = [&](Vec2 from, Vec2 to) { return distanceToSegment(local, from, to) <= strokeWidth_ / 2; };
    return std::ranges::adjacent_find(points_, touches) != points_.end();
}

void Line::draw(Painter& painter) const {
    const double pixel = 1 / painter.pixelsPerUnit();
    if (strokeWidth_ <= 0 || !painter.shows(localBounds().grown(pixel))) return;
    Mesh mesh(pixel);
    mesh.addPolyline(points_, strokeWidth_, cap_);

    const bool overlapsShow = points_.size() > 2 && (color().a * painter.alpha() < 1 || blend() != Blend::Normal);
    if (!overlapsShow) return painter.mesh(mesh, color());
    painter.flattened(localBounds(), color().a, [&](const Painter& flat) { flat.mesh(mesh, color().withAlpha(1)); });
}

}  // namespace plimble
