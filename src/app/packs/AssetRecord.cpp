/*
 * Reads and writes the compact rows that describe images and packed sheets. Rows are read by
 * position, so `fromJson` and `toJson` must keep to the same order; a row that lacks a name or
 * leads out of the pack's folder yields nothing.
 */
#include "app/packs/AssetRecord.h"

#include <algorithm>

#include "app/documents/CreationId.h"
#include "app/json/Fields.h"
#include "engine/storage/File.h"

namespace plimble {
namespace {

constexpr const char* kSheetMark = "sheet";
/// More than any sheet holds; the loader makes a rectangle for each.
constexpr int kMostFrames = 4096;

// Width and height fall back separately, so a row may give just one of them.
Size sizeAt(const Json& row, std::size_t first, Size fallback) {
    return {decoded(row.at(first), fallback.width), decoded(row.at(first + 1), fallback.height)};
}

}  // namespace

std::optional<AssetRecord> AssetRecord::fromJson(const Json& row) {
    // The id of a photo in a story is a number.
    const std::string id = decoded<CreationId>(row.at(0)).text;
    const auto path = decoded<std::string>(row.at(1));
    // This check precedes the choice of form, so it covers a sheet's name as well as a path.
    if (id.empty() || path.empty() || !staysInside(path)) return std::nullopt;
    if (decoded<std::string>(row.at(2)) == kSheetMark) return AssetRecord{.id = id, .sheetName = path};

    const Size frame = sizeAt(row, 2, {});
    // A row that ends after a frame size of 50 by 40 gets one frame and a sheet of 50 by 40.
    return AssetRecord{id, path, frame, std::clamp(decoded(row.at(4), 1), 1, kMostFrames), sizeAt(row, 5, frame)};
}

Json AssetRecord::toJson() const {
    Json row = Json::list().add(encode(CreationId{id}));
    if (!sheetName.empty()) return row.add(encode(sheetName)).add(encode(kSheetMark));
    row.add(encode(path)).add(encode(frameSize.width)).add(encode(frameSize.height)).add(encode(frameCount));
    return row.add(encode(sheetSize.width)).add(encode(sheetSize.height));
}

std::optional<SheetRecord> SheetRecord::fromJson(const Json& row) {
    SheetRecord sheet{decoded<std::string>(row.at(0)), decoded<std::string>(row.at(1))};
    // Folder and name are joined as they stand, so a folder that is not empty brings its own
    // closing slash.
    if (!isPlainName(sheet.name) || !staysInside(sheet.folder + sheet.name)) return std::nullopt;
    return sheet;
}

Json SheetRecord::toJson() const { return encode(std::vector{name, folder}); }

}  // namespace plimble
