#pragma once

#include <vector>

#include "content/svg/ArtFile.h"

namespace plimble::content {

/// Plans res/parts/ from content/jigsaw/: the layouts as the app reads them, and a mask for every piece.
/// Gives each layout's board and reliefs as art, for the art stage to draw and list.
std::vector<ArtFile> planJigsaws(Plan& plan, Kit& kit);

}  // namespace plimble::content
