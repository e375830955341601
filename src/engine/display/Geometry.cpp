/*
 * Builds, chains and inverts affine maps, and does the rectangle and vector arithmetic around
 * them. Turning a vector and stretching one rectangle over another both go through `placing`.
 * Nothing here keeps state, and a zero vector, flat rectangle or flat map gets a fallback value
 * instead of a division by zero.
 */
#include "engine/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace plimble {

double Vec2::length() const { return std::hypot(x, y); }

Vec2 Vec2::normalized() const {
    const double size = length();
    return size == 0 ? Vec2{} : *this / size;
}

Vec2 Vec2::rotated(double degrees) const { return Transform::placing({}, degrees, {1, 1})(*this); }

Bounds Bounds::united(const Bounds& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Without overlap the edges come out crossed: spans 0 to 2 and 5 to 6 give left 5, right 2, a
// width of -3. Ask `empty()` before using the size.
Bounds Bounds::intersected(const Bounds& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Transform Transform::mapping(const Bounds& from, const Bounds& to) {
    if (from.width() == 0 || from.height() == 0) return {};
    const Vec2 scale{to.width() / from.width(), to.height() / from.height()};
    // Scaling shifts `from`'s corner too, and the move makes up for it: 10 to 20 onto 0 to 5
    // scales by 0.5 and moves by -5.
    return placing({to.left - from.left * scale.x, to.top - from.top * scale.y}, 0, scale);
}

Transform Transform::placing(Vec2 position, double degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double cos = std::cos(toRadians(degrees));
    const double sin = std::sin(toRadians(degrees));
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Bounds Transform::operator()(const Bounds& bounds) const {
    // Absolute values, since a turn makes coefficients negative: a 2 by 4 box turned by 90 degrees
    // becomes 4 by 2.
    const double width = std::abs(a) * bounds.width() + std::abs(c) * bounds.height();
    const double height = std::abs(b) * bounds.width() + std::abs(d) * bounds.height();
    return Bounds::around((*this)(bounds.center()), {width, height});
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    // A scale of 0 on either axis ends here, so check `invertible()` where the identity would
    // mislead.
    if (!invertible()) return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace plimble
