/*
 * Turns parsed JSON frame tables into the boxes that an ImageSheet is cut by. Packed sheets also
 * keep their frame names, so that an id can be turned into a frame number; glyph tables keep only
 * the order.
 */
#include "media/assets/SheetData.h"

#include <algorithm>

#include "app/json/Fields.h"

namespace plimble {
namespace {

double numberAt(const Json& json, std::string_view key) { return decoded(json[key], 0.0); }

Bounds boxOf(const Json& json) {
    return Bounds::at({numberAt(json, "x"), numberAt(json, "y")}, {numberAt(json, "width"), numberAt(json, "height")});
}

PackedFrame frameOf(const Json& json) {
    // A source width marks a frame that was trimmed when packed; without it only the box is set.
    if (!json["sourceWidth"]) return {.box = boxOf(json)};
    return {.box = boxOf(json),
            .sourceSize = Size{numberAt(json, "sourceWidth"), numberAt(json, "sourceHeight")},
            .trim = {numberAt(json, "sourceX"), numberAt(json, "sourceY")}};
}

}  // namespace

std::optional<SheetDataModule> SheetDataModule::fromJson(const Json& json) {
    SheetDataModule table;
    table.sheet_.contentSize = {numberAt(json, "sheetContentWidth"), numberAt(json, "sheetContentHeight")};
    for (const Json& frame : json["frames"].items()) {
        table.sheet_.frames.push_back(frameOf(frame));
        // Pushed in step with the frame, because getFrameIndex takes a name's position for the
        // frame's.
        table.names_.push_back(decoded<std::string>(frame["name"]));
    }
    if (table.names_.empty()) return {};
    return table;
}

std::optional<int> SheetDataModule::getFrameIndex(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    if (found == names_.end()) return {};
    // Of equal names the first counts; position 0 is frame 1.
    return static_cast<int>(found - names_.begin()) + 1;
}

std::vector<PackedFrame> getSpriteSheetData(const Json& glyphTable) {
    std::vector<PackedFrame> glyphs;
    for (const Json& glyph : glyphTable["frames"].items()) glyphs.push_back({.box = boxOf(glyph["textureRect"])});
    return glyphs;
}

}  // namespace plimble
