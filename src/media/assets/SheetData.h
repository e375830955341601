#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ImageSheet.h"

namespace plimble {

class Json;

/// The frame table of a packed sprite sheet. The content builder writes it beside the sheet's image.
class SheetDataModule {
public:
    struct Sheet {
        std::vector<PackedFrame> frames;
        Size contentSize;
    };

    /// Nothing for a table without frames.
    static std::optional<SheetDataModule> fromJson(const Json& json);

    const Sheet& getSheet() const { return sheet_; }
    /// From 1.
    std::optional<int> getFrameIndex(std::string_view name) const;

private:
    Sheet sheet_;
    std::vector<std::string> names_;
};

/// The glyph rectangles of a bitmap font's table, in the order of its character list.
std::vector<PackedFrame> getSpriteSheetData(const Json& glyphTable);

}  // namespace plimble
