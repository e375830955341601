#pragma once

#include <memory>

#include "engine/display/Geometry.h"

namespace plimble {

class Texture;

/// A greyscale picture through which an object is seen and touched: white shows; black, transparency and all that lies
/// outside it hide. It is centred on the object's local origin, and moves, turns and scales with the object.
struct Mask {
    std::shared_ptr<Texture> texture;
    Vec2 scale{1, 1};
    Vec2 offset;

    /// From fractions of the texture to the object's local coordinates.
    Transform placing() const;
    bool shows(Vec2 local) const;
};

}  // namespace plimble
