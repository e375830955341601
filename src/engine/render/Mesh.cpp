/*
 * Turns outlines and lines into triangles whose vertices carry a coverage, fading from full to
 * zero across one pixel at the edges in place of multisampling. Fills, strokes and polylines are
 * all built from quads, rims and wedges that end in addTriangle, which also widens the bounds. A
 * polyline grows point by point: it is capped after each one, and the next point takes that cap
 * off again, so startPolyline has to come before extendPolyline.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace plimble {
namespace {

constexpr double kRightAngle = 90;

/// The chords that keep an arc within a sixth of a pixel of its circle.
int stepsFor(double degrees, double radiusInPixels) {
    constexpr double kMostSteps = 128;
    constexpr double kSag = 1.0 / 6;
    // A chord over an angle t strays from its circle by about r * t * t / 8, solved here for t. A
    // radius of 12 pixels gives a third of a radian, or 19.1 degrees, so a right angle takes 5
    // steps. At least one step is returned, so callers can divide by it.
    const double perStep = toDegrees(std::sqrt(8 * kSag / std::max(radiusInPixels, 1.0)));
    return static_cast<int>(std::clamp(std::ceil(std::abs(degrees) / perStep), 1.0, kMostSteps));
}

/// A quarter turn anticlockwise on the screen.
Vec2 leftOf(Vec2 heading) { return {heading.y, -heading.x}; }

/// Clockwise, from -180 to 180.
double turnBetween(Vec2 from, Vec2 to) {
    return toDegrees(std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y));
}

}  // namespace

std::vector<OutlinePoint> outlineOf(const Bounds& box, Size cornerRadius, double pixel) {
    const double rx = cornerRadius.width;
    const double ry = cornerRadius.height;
    const Vec2 reach{box.width() / 2 - rx, box.height() / 2 - ry};
    const int steps = stepsFor(kRightAngle, std::max(rx, ry) / pixel);

    std::vector<OutlinePoint> outline;
    Vec2 spoke{1, 0};
    const Transform turn = Transform::placing({}, kRightAngle / steps, {1, 1});
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        const Vec2 hub = box.center() + Vec2{corner.x * reach.x, corner.y * reach.y};
        if (rx <= 0 || ry <= 0) {
            // The direction is left at (1, 1) rather than made a unit vector, so that growing by
            // half a pixel moves both adjoining edges by that much.
            outline.push_back({hub, corner});
            continue;
        }
        for (int i = 0; i <= steps; ++i) {
            // The spoke is carried over from corner to corner: each arc begins in the direction
            // where the last one ended, and four of them make the full circle.
            if (i > 0) spoke = turn(spoke);
            // An ellipse's normal is not its spoke. It has the radii swapped, which matters once
            // they differ.
            outline.push_back({hub + Vec2{spoke.x * rx, spoke.y * ry}, Vec2{spoke.x * ry, spoke.y * rx}.normalized()});
        }
    }
    return outline;
}

void Mesh::addFill(std::span<const OutlinePoint> outline) {
    const auto inner = [&](std::size_t i) { return outline[i % outline.size()].grown(-pixel_ / 2); };
    const auto outer = [&](std::size_t i) { return outline[i % outline.size()].grown(pixel_ / 2); };
    // Corners are cut off round after round, which gives a few plump triangles where a fan gives many slivers.
    for (std::size_t stride = 1; stride < outline.size(); stride *= 2) {
        // With 8 points, stride 1 cuts off (0,1,2), (2,3,4), (4,5,6) and (6,7,0), and stride 2
        // adds (0,2,4) and (4,6,0). At stride 4 the last point would be the first again, so the
        // test skips that flat triangle. The outline has to be convex.
        for (std::size_t i = 0; i + stride < outline.size(); i += 2 * stride) {
            const std::size_t last = std::min(i + 2 * stride, outline.size());
            if (last - i < outline.size()) addTriangle({inner(i)}, {inner(i + stride)}, {inner(last)});
        }
    }
    for (std::size_t i = 0; i < outline.size(); ++i) addRim(inner(i), inner(i + 1), outer(i), outer(i + 1), 1);
}

void Mesh::addStroke(std::span<const OutlinePoint> outline, double width) {
    const Profile profile = profileOf(width);
    for (std::size_t i = 0; i < outline.size(); ++i) addRibbon(outline[i], outline[(i + 1) % outline.size()], profile);
}

void Mesh::startPolyline(Vec2 point, double width, LineCap cap) {
    end_ = {.profile = profileOf(width), .cap = cap, .point = point, .heading = {}, .capFrom = vertices_.size()};
    capEnd();
}

// The old cap is removed by cutting the vertices back to `capFrom`, so anything else added since
// the last point would go with it. A repeated point is ignored because it gives no heading.
void Mesh::extendPolyline(Vec2 point) {
    if (!end_ || point == end_->point) return;
    PolylineEnd& end = *end_;
    // The bounds keep what the old cap reached, which the new segment and joint cover.
    vertices_.resize(end.capFrom);
    const Vec2 next = (point - end.point).normalized();
    if (end.heading == Vec2{}) {
        addCap(end.point, -next, end.cap, end.profile);
    } else {
        const double turn = turnBetween(end.heading, next);
        // The gap opens on the outside of the bend. Going right and then down is a clockwise turn
        // of 90, so the wedge starts on the left side, pointing up, and sweeps round to the right.
        addWedge({end.point, turn > 0 ? leftOf(end.heading) : -leftOf(end.heading)}, turn, end.profile);
    }
    addRibbon({end.point, leftOf(next)}, {point, leftOf(next)}, end.profile);
    end.point = point;
    end.heading = next;
    end.capFrom = vertices_.size();
    capEnd();
}

void Mesh::capEnd() {
    const PolylineEnd& end = *end_;
    if (end.heading != Vec2{}) {
        addCap(end.point, end.heading, end.cap, end.profile);
    } else if (end.cap == LineCap::Round) {
        // A lone point has no heading, so a round cap becomes a whole dot, and other caps draw
        // nothing until there is a segment.
        addWedge({end.point, {1, 0}}, 4 * kRightAngle, end.profile);
    }
}

void Mesh::addTriangle(Vertex a, Vertex b, Vertex c) {
    // Starting from the first vertex keeps the bounds from taking in wherever they stood before.
    if (vertices_.empty()) bounds_ = Bounds::at(a.position, {});
    for (const Vertex& vertex : {a, b, c}) {
        bounds_.left = std::min(bounds_.left, vertex.position.x);
        bounds_.right = std::max(bounds_.right, vertex.position.x);
        bounds_.top = std::min(bounds_.top, vertex.position.y);
        bounds_.bottom = std::max(bounds_.bottom, vertex.position.y);
    }
    vertices_.insert(vertices_.end(), {a, b, c});
}

Mesh::Profile Mesh::profileOf(double width) const {
    // A line thinner than a pixel is drawn fainter instead.
    const double drawn = std::max(width, pixel_);
    // With a pixel of 1, a width of 4 has a solid core out to 1.5 and fades until 2.5. A width of
    // 0.25 has no core, fades out at 1 and has a coverage of 0.25.
    return {(drawn - pixel_) / 2, (drawn + pixel_) / 2, width / drawn};
}

void Mesh::addQuad(Vertex a, Vertex b, Vertex c, Vertex d) {
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

void Mesh::addRim(Vec2 a, Vec2 b, Vec2 outerA, Vec2 outerB, double coverage) {
    addQuad({a, coverage}, {b, coverage}, {outerB, 0}, {outerA, 0});
}

void Mesh::addRibbon(const OutlinePoint& from, const OutlinePoint& to, const Profile& profile) {
    const auto [core, rim, coverage] = profile;
    // For a line no wider than a pixel the core is 0 and this quad is flat, leaving the two rims
    // to make up the line.
    addQuad({from.grown(core), coverage}, {to.grown(core), coverage}, {to.grown(-core), coverage},
            {from.grown(-core), coverage});
    addRim(from.grown(core), to.grown(core), from.grown(rim), to.grown(rim), coverage);
    addRim(from.grown(-core), to.grown(-core), from.grown(-rim), to.grown(-rim), coverage);
}

void Mesh::addWedge(const OutlinePoint& from, double degrees, const Profile& profile) {
    const auto [core, rim, coverage] = profile;
    // Steps are chosen for the outer rim, the largest radius, so the core's arc is at least as
    // smooth.
    const int steps = stepsFor(degrees, rim / pixel_);
    const Transform turn = Transform::placing({}, degrees / steps, {1, 1});
    // The apex lies beyond the hub, so that no crack opens where the wedge meets the middle of a ribbon's end.
    const Vec2 apex = from.position - from.outward.rotated(degrees / 2) * std::min(core, pixel_ / 4);
    OutlinePoint spoke = from;
    for (int i = 0; i < steps; ++i) {
        const OutlinePoint next{spoke.position, turn(spoke.outward)};
        addTriangle({apex, coverage}, {spoke.grown(core), coverage}, {next.grown(core), coverage});
        addRim(spoke.grown(core), next.grown(core), spoke.grown(rim), next.grown(rim), coverage);
        spoke = next;
    }
}

void Mesh::addCap(Vec2 end, Vec2 heading, LineCap cap, const Profile& profile) {
    const OutlinePoint side{end, leftOf(heading)};
    // Half a turn clockwise from the left side passes through the heading, so the round end faces
    // outwards.
    if (cap == LineCap::Round) return addWedge(side, 2 * kRightAngle, profile);
    const Vec2 beyond = heading * (pixel_ / 2);
    // Other caps add just a fade, from full coverage at the end point to none half a pixel beyond.
    addRim(side.grown(profile.core), side.grown(-profile.core), side.grown(profile.rim) + beyond,
           side.grown(-profile.rim) + beyond, profile.coverage);
}

}  // namespace plimble
