#pragma once

#include <vector>

#include "engine/display/Geometry.h"

namespace plimble {

/// The point of a Bezier curve of any degree: the first control point at `t` 0, the last at 1. It needs at least one.
Vec2 bezierPoint(std::vector<Vec2> controls, double t);

}  // namespace plimble
