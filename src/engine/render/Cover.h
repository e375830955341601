#pragma once

#include <cstddef>
#include <optional>

#include "engine/display/Geometry.h"
#include "engine/render/DrawList.h"

namespace plimble {

/// An upright rectangle that a batch fills with an opaque tint: two triangles, as `Painter` makes them, whose
/// texture runs straight along the target's rows and columns. What it fills with opaque texels hides all that was
/// drawn there before it.
struct Cover {
    const Batch::Vertex* topLeft;
    const Batch::Vertex* bottomRight;

    /// Blending over what is there, a filter, a mask or smaller mipmaps would let what is under a batch show through.
    static bool mayHide(const Batch& batch);
    /// The one whose triangles start at vertex `first` of the batch, if they make one and the batch's looks can hide
    /// what is under them.
    static std::optional<Cover> at(const Batch& batch, std::size_t first);
    /// What it fills of the target, in pixels, before any clip.
    Bounds filled() const;
    /// Whether every pixel of `area`, in whole pixels, shows only this rectangle's texels.
    bool hides(const Batch& batch, const Bounds& area) const;
};

}  // namespace plimble
