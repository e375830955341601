#include "activities/board/maze/Walls.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace plimble {

namespace {

/// Grid points are whole units, and a direction is one of the eight only when it is exactly so.
constexpr double kSame = 1e-9;
constexpr double kLevelExtra = 8;
constexpr double kSlantExtra = 2;

enum class Heading { Right, Up, Left, Down };

bool near(double a, double b) { return std::abs(a - b) < kSame; }
bool isRightAngle(double angle) { return near(std::fmod(angle, 90), 0) || near(std::fmod(angle, 90), 90); }

/// The multiple of 45 that the angle is, if it is one.
std::optional<int> eighthOf(double angle) {
    const double eighths = angle / 45;
    const double whole = std::round(eighths);
    if (!near(eighths, whole)) return std::nullopt;
    return static_cast<int>(whole) % 8;
}

/// The straight heading of a step; a slanted step continues the heading before it, if it can.
std::optional<Heading> headingOf(Vec2 from, Vec2 to, std::optional<Heading> before) {
    const auto eighth = eighthOf(WallLayout::angleOf(from, to));
    if (!eighth) return std::nullopt;
    if (*eighth % 2 == 0) return static_cast<Heading>(*eighth / 2);
    // The two straight headings on either side of the slant, and that one of them which turns into the other.
    const auto first = static_cast<Heading>(*eighth / 2);
    const auto second = static_cast<Heading>((*eighth / 2 + 1) % 4);
    if (before == first) return second;
    if (before == second) return first;
    return std::nullopt;
}

bool samePoint(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

double WallLayout::angleOf(Vec2 from, Vec2 to) {
    const double degrees = std::atan2(-(to.y - from.y), to.x - from.x) * 180 / std::numbers::pi;
    // A tiny negative angle is due right, not a turn short of it.
    const double angle = degrees < 0 ? degrees + 360 : degrees;
    return near(angle, 360) ? 0 : angle;
}

WallShape WallLayout::shape(const MazeWall& wall, const WallShape* previous) {
    const double angle = angleOf(wall.from, wall.to);
    const int before = previous ? previous->verticalMul : 1;
    const auto eighth = eighthOf(angle);

    WallShape shape{.data = wall};
    if (eighth && *eighth % 4 == 2) {
        shape.verticalMul = -1;
    } else if (eighth && *eighth % 4 == 0) {
        shape.verticalMul = 1;
    } else {
        shape.verticalMul = before;
    }

    Vec2 shift;
    if (eighth && *eighth % 2 == 1) {
        const double mark = before;
        // 45°, 135°, 225° and 315° move the bar by one unit along both axes, as the previous wall's mark says.
        shift = {(*eighth == 1 || *eighth == 7) ? mark : -mark, (*eighth == 1 || *eighth == 3) ? mark : -mark};
    }

    const double length = std::hypot(wall.to.x - wall.from.x, wall.to.y - wall.from.y);
    shape.length = length + (isRightAngle(angle) ? kLevelExtra : kSlantExtra);
    shape.centre = {(wall.from.x + wall.to.x) / 2 + shift.x, (wall.from.y + wall.to.y) / 2 + shift.y};
    shape.rotation = 90 - angle;
    return shape;
}

void WallLayout::appendAll(std::vector<WallShape>& list, const std::vector<MazeWall>& walls) {
    for (const MazeWall& wall : walls) list.push_back(shape(wall, list.empty() ? nullptr : &list.back()));
}

std::vector<Vec2> WallLayout::turningPoints(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    std::vector<Vec2> turns{points.front()};
    Vec2 current = points.front();
    std::optional<Heading> heading;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 next = points[i];
        const std::optional<Heading> before = heading;
        heading = headingOf(current, next, before);
        const bool straight = next.x == current.x || next.y == current.y;
        if (!straight || (before && before != heading)) {
            turns.push_back(current);
            turns.push_back(next);
        }
        current = next;
    }
    turns.push_back(points.back());
    for (std::size_t i = turns.size() - 1; i > 0; --i) {
        if (samePoint(turns[i], turns[i - 1])) turns.erase(turns.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return turns;
}

std::vector<MazeWall> WallLayout::wallsAlong(const std::vector<Vec2>& points, bool permanent) {
    if (points.size() < 2) return {};
    const std::vector<Vec2> ends = permanent ? turningPoints(points) : points;
    std::vector<MazeWall> walls;
    for (std::size_t i = 1; i < ends.size(); ++i) walls.push_back({ends[i - 1], ends[i]});
    return walls;
}

}  // namespace plimble
