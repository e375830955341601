#pragma once

#include "engine/display/Geometry.h"

namespace plimble {

/// How the design space lies in the window: fitted and centred, with the rest of the window visible around it.
struct Screen {
    Size design;  ///< In content units.
    Size pixels;  ///< Of the window.

    /// Pixels to a content unit.
    double scale() const {
        const double across = pixels.width / design.width;
        const double down = pixels.height / design.height;
        return across < down ? across : down;
    }
    /// Whether images are loaded from their "@2x" files.
    bool highResolution() const { return scale() >= 1.3; }
    Vec2 center() const { return {design.width / 2, design.height / 2}; }
    /// The whole window in content units; its origin is negative where the window has another shape than the design.
    Bounds visible() const { return Bounds::around(center(), pixels * (1 / scale())); }
    Vec2 toContent(Vec2 pixel) const { return visible().topLeft() + pixel / scale(); }
};

}  // namespace plimble
