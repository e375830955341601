#pragma once

#include <nlohmann/json.hpp>

#include "content/raster/Rasteriser.h"
#include "content/svg/ArtFile.h"

namespace plimble::content {

/// The <image>s of an art file, each a picture of a pack.
struct PackPictures {
    nlohmann::json assets = nlohmann::json::array();  ///< their rows, with paths inside the pack's folder
    std::vector<std::string> ids;
    std::map<std::string, Drawing> drawings;  ///< by id
};

/// Plans each picture into `folder` (the pack's) + `place` + its id + `extension`, at 2x as well with `hasTwins`.
PackPictures planPackPictures(Plan& plan, const ArtFile& art, std::shared_ptr<const Rasteriser> rasteriser,
                              const std::string& folder, const std::string& place, const std::string& extension,
                              bool hasTwins);

}  // namespace plimble::content
