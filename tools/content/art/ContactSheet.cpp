/*
 * Draws a labelled overview page of built pictures. The files that match are loaded and, where a
 * table lies beside them, cut into their frames; each piece becomes a specimen. Arranging fills in
 * every specimen's scale and place, which both the SVG backdrop with its labels and the final
 * drawing of the pictures then rely on.
 */
#include "content/art/ContactSheet.h"

#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace plimble::content {

namespace {

constexpr int kSheetWidth = 1900;
constexpr int kMargin = 10;
constexpr int kLabelHeight = 30;
constexpr int kNarrowestCell = 110;

struct Specimen {
    std::string name;
    Bitmap picture;
    double scale = 1;
    Box place;
};

bool isChosen(const std::string& path, const std::string& which) {
    // Leaves out the @2x files, which would show the same pictures twice.
    if (path.find("@2x") != std::string::npos || !(path.ends_with(".png") || path.ends_with(".jpg"))) return false;
    std::istringstream globs(which);
    for (std::string glob; std::getline(globs, glob, ',');) {
        if (matchesGlob(path, glob) || matchesGlob(path, (fs::path(glob) / "*").string())) return true;
    }
    return false;
}

void collect(const fs::path& file, std::vector<Specimen>& specimens) {
    Bitmap picture = Bitmap::load(file);
    const fs::path tableFile = fs::path(file).replace_extension(".json");
    const nlohmann::json table = fs::exists(tableFile) ? nlohmann::json::parse(readFile(tableFile)) : nlohmann::json();
    // Only a table with this key marks a packed sheet. Without a table the JSON is null, which
    // contains nothing, and the picture is kept whole.
    if (!table.contains("sheetContentWidth")) return specimens.push_back({file.stem(), std::move(picture)});
    for (const nlohmann::json& frame : table.at("frames")) {
        specimens.push_back(
            {frame.at("name"), picture.cropped({frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")})});
    }
}

/// Lays the specimens out in rows, as words on a page, and gives the page's height.
int arrange(std::vector<Specimen>& specimens, int cell) {
    int x = kMargin, y = kMargin, bottom = 0;
    for (Specimen& each : specimens) {
        // Shrinks the longer side to the cell but never enlarges: with a cell of 100, 400 by 200
        // becomes 100 by 50, and 40 by 20 stays.
        each.scale = std::min(1.0, 1.0 * cell / std::max(each.picture.width(), each.picture.height()));
        const int width = static_cast<int>(each.picture.width() * each.scale);
        // The first in a row is placed however wide it is; wrapping it would only move it down
        // without gaining room.
        if (x > kMargin && x + width > kSheetWidth) {
            x = kMargin;
            y = bottom;
        }
        each.place = {x, y, width, static_cast<int>(each.picture.height() * each.scale)};
        // A picture 20 wide still moves x on by 120, which leaves its label some room.
        x += std::max(width, kNarrowestCell) + kMargin;
        bottom = std::max(bottom, y + each.place.height + kLabelHeight + kMargin);
    }
    return bottom;
}

/// A middling blue-grey, on which both white and dark art shows.
std::string backdropOf(const std::vector<Specimen>& specimens) {
    std::string svg = R"(<rect width="100%" height="100%" fill="#6f8fb0"/>)";
    for (const auto& [name, picture, scale, place] : specimens) {
        // The name stands in CDATA so that & or < in it does not break the SVG. Both lines of
        // text, 14 and 28 below the picture, fit within kLabelHeight, and the size shown is the
        // unscaled one.
        svg += fmt::format(
            R"svg(<g transform="translate({0} {1})" font-size="12" font-weight="500">)svg"
            R"(<rect width="{2}" height="{3}" fill="#84a4c4"/><text y="{4}" fill="#fff"><![CDATA[{5}]]></text>)"
            R"(<text y="{6}" fill="#223">{7} x {8}</text></g>)",
            place.x, place.y, place.width, place.height, place.height + 14, name, place.height + 28, picture.width(),
            picture.height());
    }
    return svg;
}

}  // namespace

Bitmap drawContactSheet(const Rasteriser& rasteriser, const fs::path& outputFolder, const std::string& which,
                        int cell) {
    std::vector<Specimen> specimens;
    // An existing folder is shown whole, in place of the output folder; anything else is read as
    // globs on paths within the output folder.
    const bool isOwnFolder = fs::is_directory(which);
    const fs::path root = isOwnFolder ? fs::path{which} : outputFolder;
    for (const fs::path& file : filesUnder(root)) {
        if (isChosen(file.lexically_relative(root), isOwnFolder ? "*" : which)) collect(file, specimens);
    }
    if (specimens.empty()) throw Error(which, "holds no built picture");

    const int height = arrange(specimens, cell);
    // A cell wider than the usual page widens it: 2000 gives 2020.
    Bitmap sheet = rasteriser.render({std::max(kSheetWidth, cell + 2 * kMargin), height, backdropOf(specimens)}, 1);
    for (const Specimen& each : specimens) sheet.draw(each.picture, each.place.x, each.place.y, each.scale);
    return sheet;
}

}  // namespace plimble::content
