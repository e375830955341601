#pragma once

#include <numbers>

namespace plimble {

constexpr double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

/// A point or a direction. The y axis points down the screen.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, so that `{column, row}` is no narrowing.
    constexpr Vec2(auto across, auto down) : x(static_cast<double>(across)), y(static_cast<double>(down)) {}

    double length() const;
    double distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// Of length 1, or zero for the zero vector.
    Vec2 normalized() const;
    /// Turned clockwise on the screen.
    Vec2 rotated(double degrees) const;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(auto across, auto down) : width(static_cast<double>(across)), height(static_cast<double>(down)) {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle, edges included.
struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Bounds at(Vec2 topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }
    static constexpr Bounds around(Vec2 center, Size size) {
        return at(center - Vec2{size.width, size.height} / 2, size);
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 topLeft() const { return {left, top}; }
    constexpr Vec2 center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr bool contains(const Bounds& b) const {
        return contains(b.topLeft()) && contains(Vec2{b.right, b.bottom});
    }
    constexpr bool overlaps(const Bounds& b) const {
        return b.left < right && b.right > left && b.top < bottom && b.bottom > top;
    }
    constexpr Bounds grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    Bounds united(const Bounds& other) const;
    /// Empty where the two do not overlap.
    Bounds intersected(const Bounds& other) const;
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr bool operator==(const Bounds&) const = default;
};

inline constexpr Bounds kUnitSquare{0, 0, 1, 1};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1;
    double tx = 0, ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform placing(Vec2 position, double degrees, Vec2 scale);
    /// Stretches one rectangle over another. The identity if the first has no area.
    static Transform mapping(const Bounds& from, const Bounds& to);

    constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped one.
    Bounds operator()(const Bounds& bounds) const;
    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const;
    bool invertible() const { return a * d != b * c; }
    /// The identity where there is no inverse.
    Transform inverse() const;
    constexpr bool operator==(const Transform&) const = default;
};

}  // namespace plimble
