#pragma once

#include <string>
#include <vector>

#include "app/packs/AssetRecord.h"

namespace plimble {

/// A picture of the day: what the server says of it, then what the app adds once the picture has arrived.
struct DailyData {
    std::string image_name;  ///< Also its asset id.
    std::string image_ext;   ///< With its dot.
    double width = 720, height = 640;
    std::string pack_type = "Puzzle";
    std::string pack_subtype = "flex";
    std::string scene_type = "standalone";

    int day = 0;
    std::string pack_display_name;
    int num_levels = 1;
    std::string image_full_name;  ///< Its file in the daily folder.
    std::vector<AssetRecord> assets;

    static void fields(auto& self, auto&& field) {
        field("image_name", self.image_name);
        field("image_ext", self.image_ext);
        field("width", self.width);
        field("height", self.height);
        field("pack_type", self.pack_type);
        field("pack_subtype", self.pack_subtype);
        field("scene_type", self.scene_type);
        field("day", self.day);
        field("pack_display_name", self.pack_display_name);
        field("num_levels", self.num_levels);
        field("image_full_name", self.image_full_name);
        field("assets", self.assets);
    }
};

}  // namespace plimble
