#pragma once

#include <memory>

#include "content/core/Plan.h"
#include "content/raster/Bitmap.h"
#include "content/raster/ClipArt.h"

namespace pugi {
class xml_node;
}

namespace plimble::content {

/// The Rubik font file of a weight such as "700Bold".
fs::path rubikFile(const Folders& folders, const std::string& weight);

/// Turns drawings into pixels, with the clip art, and with Rubik as the only typeface. The jobs of a stage share one.
class Rasteriser {
public:
    /// Throws an Error if the clip art or the typeface is not installed.
    static std::shared_ptr<const Rasteriser> of(const Plan& plan) { return std::make_shared<Rasteriser>(plan); }
    explicit Rasteriser(const Plan& plan);

    /// Draws at `scale` pixels to the unit. Throws for broken SVG or an unknown clip-art name.
    Bitmap render(const Drawing& drawing, double scale) const;

    /// What decides the pixels besides the drawing: this code, the clip art and the typeface.
    const Key& key() const { return key_; }

private:
    void placeClip(pugi::xml_node clip, const std::string& idPrefix) const;

    ClipArt clipArt_;
    Key key_;
};

}  // namespace plimble::content
