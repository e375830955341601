#pragma once

#include <vector>

#include "engine/display/Geometry.h"
#include "engine/display/Ref.h"

/// Angles here are in degrees, anticlockwise as seen on the screen, from the right.
namespace plimble::utils {

double pointDistance(Vec2 from, Vec2 to);
/// Above 0 and up to 360: up is 90, and right is 360.
double pointAngle(Vec2 from, Vec2 to);
Vec2 forcesByAngle(double force, double angle);
bool pointInCircle(Vec2 point, Vec2 center, double radius);

/// The point itself, if it lies within `limits`.
Vec2 nearestIn(const Bounds& limits, Vec2 point);
/// Keeps the object's position within `limits`.
void checkLimits(const Ref<>& object, const Bounds& limits);

/// Lays rolling ground through the points, from left to right, as hairlines with static bodies named "floor".
std::vector<Ref<>> drawShape(const Ref<Group>& parent, const std::vector<Vec2>& points, Vec2 offset = {});

}  // namespace plimble::utils
