#pragma once

#include "content/core/Plan.h"

namespace plimble::content {

/// The spot-the-difference pack of content/boards/spotdiff.txt: for each level two pictures of one scene, the second
/// with the marked figures taken away, put in or recoloured, and the file of where they differ; its zones in
/// levels.json, and the pack in two archive parts.
void planSpotDiffPack(Plan& plan);

}  // namespace plimble::content
