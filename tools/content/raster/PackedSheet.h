#pragma once

#include "content/raster/Rasteriser.h"

namespace plimble::content {

/// Named frames of any size in one image.
struct PackedSheet {
    struct Frame {
        std::string name;
        Drawing drawing;
        bool trim = false;  ///< whether its transparent margins are cut off
    };

    std::string source;
    std::string path;  ///< without an extension: "res/controls/buttons"
    int width = 0;
    int height = 0;
    std::vector<Frame> frames;
};

/// The job that makes the sheet's image, its twin and its frame table (".json").
Job packedSheetJob(std::shared_ptr<const Rasteriser> rasteriser, PackedSheet sheet);

/// Moves the boxes to places in a sheet where none touches another. Throws if they do not fit.
void pack(std::vector<Box>& boxes, int sheetWidth, int sheetHeight);

}  // namespace plimble::content
