#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/display/Geometry.h"

namespace plimble {

struct ImageFrame;

using Triangle = std::array<Vec2, 3>;

/// Positive for corners that run clockwise on the screen.
double signedArea(const std::vector<Vec2>& polygon);

/// Cuts a polygon that does not cross itself into triangles.
std::vector<Triangle> triangulate(std::vector<Vec2> polygon);

/// The outer edge of the largest solid patch of a picture, around the picture's centre. `isSolid` is asked once a
/// content unit; corners closer to a straight edge than a fraction of `coarseness` are dropped.
std::vector<Vec2> traceOutline(Size size, const std::function<bool(Vec2 fromCenter)>& isSolid, double coarseness);
/// The same of a frame's opaque pixels, in content units whatever the resolution of its texture.
std::vector<Vec2> traceOutline(const ImageFrame& frame, double coarseness);

/// Whether the frame, at its own size, is more opaque than not at that point.
bool isSolid(const ImageFrame& frame, Vec2 fromCenter);

}  // namespace plimble
