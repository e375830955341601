#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "content/raster/Rasteriser.h"

namespace plimble::content {

/// A picture that a pack brings with it.
struct PackImage {
    std::string source;
    std::string id;
    std::string path;  ///< from the pack's folder
    int width = 0;
    int height = 0;
    std::map<std::string, std::string> attributes;  ///< those the art language does not use, for the stage to read

    /// The pack's asset row for it.
    nlohmann::json row() const { return {id, path, width, height, 1, width, height}; }
};

/// Plans each <image> of an art file (written as under content/art/) into `packFolder`, under its own `folder`. With
/// `twins`, each also comes at 2x.
std::vector<PackImage> planPackArt(Plan& plan, const std::shared_ptr<const Rasteriser>& rasteriser,
                                   const fs::path& file, const std::string& packFolder, bool twins);

}  // namespace plimble::content
