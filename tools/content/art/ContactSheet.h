#pragma once

#include "content/raster/Rasteriser.h"

namespace plimble::content {

/// Draws built pictures side by side, each in a cell of at most `cell` pixels with its name and size below. A packed
/// sheet is shown frame by frame. `which` is a folder under `outputFolder`, or globs with commas between them.
Bitmap drawContactSheet(const Rasteriser& rasteriser, const fs::path& outputFolder, const std::string& which, int cell);

}  // namespace plimble::content
