/*
 * Converts between points, angles and forces, and builds ground from short static pieces. On the
 * screen y grows downwards, so angles change sign on the way in and out of the engine's clockwise
 * ones.
 */
#include "toolkit/animation/Geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/display/Group.h"
#include "engine/display/Line.h"
#include "engine/physics/Physics.h"

namespace plimble::utils {
namespace {

constexpr double kGroundStep = 5;
constexpr double kHairline = 0.1;

// The line is drawn around its own origin and then moved to the midpoint, so that turning it
// brings its ends onto `from` and `to`. Its body is 1 high, ten times the drawn hairline.
Ref<> addGround(const Ref<Group>& parent, Vec2 from, Vec2 to) {
    const double length = from.distanceTo(to);
    const auto line = parent->add<Line>(Vec2{-length / 2, 0}, Vec2{length / 2, 0}, kHairline, kBlack)
                          .at((from + to) / 2)
                          .with({.rotation = -pointAngle(from, to), .id = "floor"});
    parent->engine().physics().addBody(line, {.type = BodyType::Static,
                                              .density = 1000,
                                              .friction = 0,
                                              .bounce = 0,
                                              .box = Bounds::around({}, {length, 1}),
                                              .filter{.category = 4, .mask = 15}});
    return line;
}

}  // namespace

double pointDistance(Vec2 from, Vec2 to) { return from.distanceTo(to); }

double pointAngle(Vec2 from, Vec2 to) {
    const double clockwise = toDegrees(std::atan2(to.y - from.y, to.x - from.x));
    // Straight up, `atan2` gives -90 and the result is 90; straight down, 90 becomes 270. A plain
    // 0, to the right, comes out as 360.
    return clockwise < 0 ? -clockwise : 360 - clockwise;
}

// The reverse of `pointAngle`: a force of 10 at 90 degrees is {0, -10}, which is upwards.
Vec2 forcesByAngle(double force, double angle) { return Vec2{force, 0}.rotated(-angle); }

bool pointInCircle(Vec2 point, Vec2 center, double radius) { return pointDistance(center, point) <= radius; }

// `std::clamp` requires that `left` is not above `right`, nor `top` above `bottom`.
Vec2 nearestIn(const Bounds& limits, Vec2 point) {
    return {std::clamp(point.x, limits.left, limits.right), std::clamp(point.y, limits.top, limits.bottom)};
}

void checkLimits(const Ref<>& object, const Bounds& limits) { object.at(nearestIn(limits, object->position())); }

std::vector<Ref<>> drawShape(const Ref<Group>& parent, const std::vector<Vec2>& points, Vec2 offset) {
    std::vector<Ref<>> lines;
    for (std::size_t next = 1; parent && next < points.size(); ++next) {
        const Vec2 from = points[next - 1] + offset;
        const Vec2 to = points[next] + offset;
        // Rounded down, and the pieces are stretched to fill the gap: 103 across gives 20 pieces
        // of 5.15. Points less than 5 apart, or running to the left, get no ground, and `onCurve`
        // is then never called to divide by 0.
        const int steps = static_cast<int>((to.x - from.x) / kGroundStep);
        // Evenly spaced across, eased in height, so the ground is level at each given point and
        // neighbouring slopes join without a kink. `step` is a double, which keeps the division
        // from being a whole-number one.
        const auto onCurve = [&](double step) {
            return Vec2{std::lerp(from.x, to.x, step / steps),
                        std::lerp(from.y, to.y, ease(Ease::InOutSine, step / steps))};
        };
        for (int step = 0; step < steps; ++step) lines.push_back(addGround(parent, onCurve(step), onCurve(step + 1)));
    }
    return lines;
}

}  // namespace plimble::utils
