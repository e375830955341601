/*
 * Cuts one picture into jigsaw pieces or into equal swipe tiles and adds them to the caller's
 * group. Both ways load the texture through AssetLoader, take the picture's nominal size from
 * pictureSize and number the frames from 1. Jigsaw boxes come from a layout file and each piece
 * gets its own mask; swipe tiles come from a uniform grid and share one mask picture.
 */
#include "media/assets/Cutters.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "engine/Engine.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

constexpr double kWidePictureWidth = 1320;
constexpr double kMostOfScreenWidth = 0.9;

File partsFile(std::string_view name) { return File::resource(consts::partsDir) / name; }

std::vector<PackedFrame> jigsawLayout(const App& app, std::string_view layout, Vec2 offset) {
    const Json jigsawLayouts = Json::parse(app.engine().storage().read(partsFile("layouts.json")).value_or(""));
    std::vector<PackedFrame> boxes;
    for (const auto& row : decoded<std::vector<std::vector<double>>>(jigsawLayouts[layout])) {
        // A row is x, y, width and height. The offset moves only the corner: 10, 20, 100, 80 with
        // an offset of 300, 0 gives a box at 310, 20 of the same size. A row with fewer than four
        // numbers throws.
        boxes.push_back({.box = Bounds::at(Vec2{row.at(0), row.at(1)} + offset, {row.at(2), row.at(3)})});
    }
    return boxes;
}

/// Null when it cannot be loaded.
std::shared_ptr<Texture> pictureTexture(App& app, std::string_view id, const ImageOptions& options) {
    return app.assetLoader().getFrame(id, options).texture;
}

Size pictureSize(App& app, const ImageOptions& options) {
    const PackData* pack = app.packManager().GetCurrentPackData();
    return pack && !options.isCustom ? Size{pack->width, pack->height} : kJigsawLayoutSize;
}

/// Null for a picture of a width that no relief was made for.
std::shared_ptr<Texture> reliefTexture(App& app, std::string_view layout, double width) {
    // Leaving here for other widths keeps loadTexture from reporting a relief that does not exist.
    // Layout "P3x2" at width 720 gives "P3x2.jpg".
    if (width != kJigsawLayoutSize.width && width != kWidePictureWidth) return nullptr;
    return app.assetLoader().loadTexture(
        partsFile(fmt::format("{}.{}", layout, width == kWidePictureWidth ? "png" : "jpg")));
}

}  // namespace

std::vector<JigsawPiece> loadImageJigsawParts(App& app, const Ref<Group>& parent, std::string_view layout,
                                              std::string_view pictureId, const ImageOptions& options, Vec2 offset) {
    const auto boxes = jigsawLayout(app, layout, offset);
    const Size size = pictureSize(app, options);
    const ImageSheet picture{pictureTexture(app, pictureId, options), boxes, size};
    if (!picture) return {};
    // The relief uses the same boxes and size as the picture, so equal frame numbers cover the
    // same area.
    const ImageSheet relief{reliefTexture(app, layout, size.width), boxes, size};

    std::vector<JigsawPiece> pieces;
    for (int number = 1; number <= picture.count(); ++number) {
        const auto image = parent->add<Image>(picture.frame(number));
        image->setAsset(std::string{pictureId});
        image->setMask(app.assetLoader().loadMask(partsFile(fmt::format("{}_{}Mask.png", layout, number))));
        // Without a relief the piece is lit by its own part of the picture.
        if (app.consts().gpuSupportShaders) image->setSoftLight((relief ? relief : picture).frame(number));
        pieces.push_back({image, boxes[number - 1].box.center() + Vec2{consts::partsPoolWidth, 0}});
    }
    return pieces;
}

SwipeParts loadImageSwipeParts(App& app, const Ref<Group>& parent, int sizeId, std::string_view pictureId,
                               const ImageOptions& options) {
    const auto texture = pictureTexture(app, pictureId, options);
    if (!texture) return {};
    const consts::PuzzleSize& cut = consts::getPuzzleSize(sizeId);
    const AppState& screen = app.state();
    const Size own = pictureSize(app, options);
    // The picture is never enlarged: one of 720 by 640 on a screen 600 wide gets 0.9 * 600 / 720 =
    // 0.75, if the height allows it, and is shown at 540 by 480.
    const double scale = std::min(
        {1.0, kMostOfScreenWidth * screen.screenW / own.width, (screen.screenH - consts::screenEdge) / own.height});

    SwipeParts parts{.cols = cut.cols, .rows = cut.rows};
    parts.pictureSize = {std::round(own.width * scale), std::round(own.height * scale)};
    // Rounding down keeps the whole grid inside the picture: 7 columns in 540 are 77 wide each and
    // leave 1 over.
    parts.tileSize = {std::floor(parts.pictureSize.width / cut.cols), std::floor(parts.pictureSize.height / cut.rows)};
    const auto sheet = ImageSheet::uniform(texture, parts.tileSize, cut.pieces, parts.pictureSize);
    for (int number = 1; number <= sheet.count(); ++number) {
        const auto& tile = parts.tiles.emplace_back(parent->add());
        tile->setId(std::to_string(number));
        tile->add<Image>(sheet.frame(number))->setAsset(std::string{pictureId});
        // Destination-in keeps what is already drawn only where this picture is opaque, so it must
        // be added after the tile's image to trim it.
        app.assetLoader().NewImageRect(tile, "rectButton3", parts.tileSize)->setBlend(Blend::DestinationIn);
    }
    return parts;
}

}  // namespace plimble
