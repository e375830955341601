#pragma once

#include <optional>
#include <string>

#include "engine/display/Geometry.h"

namespace plimble {

class Json;

/// One image of a pack or a story: a file that is a grid of equal frames, or else a part of a packed sheet. In a file
/// it is `[id, path, frame width, frame height, frames, sheet width, sheet height]` or `[id, sheet name, "sheet"]`.
struct AssetRecord {
    std::string id;
    std::string path;  ///< From the pack's folder, which it cannot leave. Empty where there is a `sheetName`.
    Size frameSize;
    int frameCount = 1;
    Size sheetSize;
    std::string sheetName;

    static AssetRecord picture(std::string id, std::string path, Size size) {
        return {std::move(id), std::move(path), size, 1, size};
    }
    static std::optional<AssetRecord> fromJson(const Json& row);
    Json toJson() const;
};

/// A packed sheet of a pack. In a file it is `[name, folder]`.
struct SheetRecord {
    std::string name;
    std::string folder;  ///< From the pack's folder, which it cannot leave.

    static std::optional<SheetRecord> fromJson(const Json& row);
    Json toJson() const;
};

}  // namespace plimble
