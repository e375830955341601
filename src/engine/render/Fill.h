#pragma once

#include "engine/render/ImageSheet.h"

namespace plimble {

/// What lies beyond a picture's edges. Only a whole image can repeat, not a frame of a sheet.
enum class Wrap {
    Clamp,
    Repeat,
    Mirror,
    MirrorDown,  ///< Repeats across.
};

/// A picture as the paint of an image or a shape. At first it is stretched over the object's bounds.
struct Fill {
    ImageFrame frame;
    Wrap wrap = Wrap::Clamp;
    Vec2 scale{1, 1};      ///< Of the picture about the object's centre: at 0.25 it repeats four times.
    Vec2 offset;           ///< In fractions of the picture.
    ImageFrame softLight;  ///< A second paint over the first: mid-grey changes nothing, lighter lights, darker shades.

    bool operator==(const Fill&) const = default;
};

}  // namespace plimble
