#pragma once

#include "content/packs/pictures/Layout.h"
#include "content/raster/Rasteriser.h"

namespace plimble::content {

/// Turns figures and scenes into pixels. Each figure is drawn on a small bitmap of its own, which is several times
/// quicker than one large SVG. It belongs to one job.
class ScenePainter {
public:
    ScenePainter(const Rasteriser& rasteriser, int pixelsPerUnit) : rasteriser_(rasteriser), scale_(pixelsPerUnit) {}

    /// Where the scene's cast goes, in the cast's order.
    std::vector<Spot> castSpots(const Scene& scene);

    /// The whole picture, with its cast in those spots. A figure of the cast that is null leaves its spot empty.
    Bitmap paint(const Scene& scene, const std::vector<Spot>& spots) { return paint(scene, spots, spots); }

    /// The same, with the props kept clear of `spots` but the cast drawn in `drawn`.
    Bitmap paint(const Scene& scene, const std::vector<Spot>& spots, const std::vector<Spot>& drawn);

    /// The largest spot for a figure within a box, with its foot at the origin.
    Spot fitted(const Figure& figure, double width, double height);

    /// A figure at the size of a spot, in the middle of a bitmap that has whole units on each side of its middle.
    Bitmap sprite(const Figure& figure, const Spot& spot);

private:
    const Box& inkOf(const Figure& figure);
    double aspectOf(const Figure& figure);
    Bitmap paintLayer(const Layer& layer, const std::vector<Spot>& cast, Dice& dice);
    void strew(Bitmap& picture, const Scatter& scatter, const std::vector<Spot>& cast, Dice& dice);
    void place(Bitmap& picture, const Figure& figure, const Spot& spot);

    const Rasteriser& rasteriser_;
    int scale_;
    std::map<const Figure*, Box> inks_;
};

/// The positions of spots from the back to the front.
std::vector<std::size_t> backToFront(const std::vector<Spot>& spots);

}  // namespace plimble::content
