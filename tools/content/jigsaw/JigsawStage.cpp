/*
 * Reads the boxes of every layout's pieces, and plans a copy of that list, a mask image for each
 * piece and an ArtFile for each layout. Reading and checking happen while the plan is made, so a
 * bad list stops planJigsaws with an Error before any mask is planned. The drawing itself is left
 * to the image jobs.
 */
#include "content/jigsaw/JigsawStage.h"

#include <cstdio>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/jigsaw/Layout.h"
#include "content/raster/ImageFile.h"

namespace plimble::content {

namespace {

/// The name gives the columns and rows: "P3x2".
Layout readLayout(const std::string& name, const nlohmann::json& boxes) {
    Layout layout;
    for (const nlohmann::json& box : boxes) layout.pieces.push_back({box.at(0), box.at(1), box.at(2), box.at(3)});
    int rows = 0;
    // "P3x2" needs exactly 6 boxes. The row count is not kept, as Layout divides its pieces by its
    // columns, which this check keeps from being 0.
    if (std::sscanf(name.c_str(), "P%2dx%2d", &layout.columns, &rows) != 2 || rows < 1 || layout.columns < 1 ||
        layout.columns * rows != std::ssize(layout.pieces)) {
        throw std::runtime_error(name + " does not have the pieces that its name says");
    }
    return layout;
}

std::map<std::string, Layout> readLayouts(const Plan& plan, const fs::path& file) {
    try {
        std::map<std::string, Layout> layouts;
        const nlohmann::json all = nlohmann::json::parse(readFile(file));
        for (const auto& [name, boxes] : all.items()) layouts[name] = readLayout(name, boxes);
        return layouts;
    } catch (const std::exception& error) {
        throw Error(plan.nameOf(file), error.what());
    }
}

// White inside the outline and black around it, on an image as large as the piece's box. The
// outline is in the picture's coordinates, so a box at x 240 moves it 240 to the left.
Drawing maskOf(const Layout::Piece& piece, const std::string& outline) {
    return {piece.width, piece.height,
            fmt::format(
                R"svg(<rect width="100%" height="100%"/><path transform="translate({} {})" d="{}" fill="#fff"/>)svg",
                -piece.x, -piece.y, outline)};
}

}  // namespace

std::vector<ArtFile> planJigsaws(Plan& plan, Kit& kit) {
    const fs::path folder = plan.folders().sources / "jigsaw";
    const fs::path layoutsFile = folder / "layouts.json";
    if (!fs::exists(folder)) return {};
    const std::shared_ptr<const Rasteriser> rasteriser = Rasteriser::of(plan);
    plan.addCopy(layoutsFile, "res/parts/layouts.json");

    std::vector<ArtFile> art;
    for (const auto& [name, layout] : readLayouts(plan, layoutsFile)) {
        std::string outlines;
        for (int i = 0; i < std::ssize(layout.pieces); ++i) {
            const std::string outline = layout.outlineOf(i);
            // An outline has no blank in it, so a blank can part one from the next.
            outlines += outline + " ";
            plan.add(imageJob(rasteriser, {.source = plan.nameOf(layoutsFile),
                                           .path = fmt::format("res/parts/{}_{}Mask.png", name, i + 1),
                                           .frames = {maskOf(layout.pieces[i], outline)}}));
        }
        art.push_back(ArtFile(kit, folder / "layout.xml", {{"layout", name}, {"pieces", outlines}}));
    }
    return art;
}

}  // namespace plimble::content
