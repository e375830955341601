#pragma once

#include "content/raster/Rasteriser.h"

namespace plimble::content {

/// The name of a picture's double-resolution twin: "res/a.png" gives "res/a@2x.png".
std::string twinOf(const std::string& path);

/// An image file of one frame, or of equal frames in a grid.
struct ImageFile {
    std::string source;
    std::string path;  ///< of the 1x file; ends in ".png" or ".jpg"
    std::vector<Drawing> frames;
    int columns = 1;
    bool hasTwin = true;  ///< whether it also comes at 2x
    /// Pixels to a content unit in the 1x file: below 1 for art that is drawn in larger units than it is shown in.
    double density = 1;

    int rows() const { return (static_cast<int>(frames.size()) + columns - 1) / columns; }
    int width() const { return frames.front().width * columns; }
    int height() const { return frames.front().height * rows(); }
};

/// The job that draws an image. Its outputs are the 1x file and then the twin.
Job imageJob(std::shared_ptr<const Rasteriser> rasteriser, ImageFile image);

}  // namespace plimble::content
