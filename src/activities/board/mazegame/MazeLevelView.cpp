/*
 * Lays a pack's maze thumbnails out on the pages of a strip and ties each one to the choice of its
 * level. The thumbnail size is settled first, since the gaps, the first place, the band and the
 * dots all derive from it. An item's index then gives its page, column and row, and the index plus
 * one is the level that a tap hands on.
 */
#include "activities/board/mazegame/MazeLevelView.h"

#include <algorithm>

#include "activities/board/maze/MazeFiles.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/display/Image.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/PagedStrip.h"

namespace plimble {
namespace {

constexpr int kRows = 3, kColumns = 4;
constexpr double kFrame = 4;
constexpr double kStarInset = 8;
constexpr double kStarScale = 0.8;
constexpr double kDotsDrop = 36;
constexpr Size kStandardThumb{consts::thumbImageWidth, consts::thumbImageHeight};

/// The pack's thumbnail size, made smaller where four with their gaps would not fit across the screen.
Size thumbSizeFor(const AppState& state, const PackData& pack) {
    // Sides of at least 1 keep the divisions below from dividing by zero when the pack gives no
    // size.
    const Size thumb{std::max(pack.thumbWidth, 1.0), std::max(pack.thumbHeight, 1.0)};
    // A gap is a third of a thumbnail, and there is one more gap than there are columns.
    const double widest = state.screenW / (kColumns + (kColumns + 1) / 3.0);
    const double tallest = state.screenH * 0.72 / (kRows + (kRows + 1) / 3.0);
    // One factor for both sides keeps the shape, and the 1 keeps a small thumbnail from growing.
    // On a screen of 480 by 320, an 80 by 60 thumbnail may be 84.7 wide but only 53.2 tall, so the
    // factor is 0.886 and the result about 70.9 by 53.2.
    const double scale = std::min({1.0, widest / thumb.width, tallest / thumb.height});
    return thumb * scale;
}

void fillItem(App& app, const Ref<Group>& item, const MazeThumbnail& thumbnail, bool covered) {
    AssetLoader& assets = app.assetLoader();
    const Bounds picture = Bounds::around({}, thumbnail.size);
    item->setId("level" + std::to_string(thumbnail.id));
    assets.NewImageRect(item, "popup3", picture.grown(kFrame).size());
    Mask corners = assets.loadMask(File::resource(consts::controlsDir) / "introMask2.png");
    // The mask is scaled by the thumbnail's size over the standard one, so that it fits a picture
    // of another size or shape.
    corners.scale = {thumbnail.size.width / kStandardThumb.width, thumbnail.size.height / kStandardThumb.height};
    // Without a texture the item keeps its frame and its place, and can still be chosen.
    if (const auto texture = assets.loadTexture(thumbnail.file)) {
        item->add<Image>(texture, thumbnail.size)->setMask(std::move(corners));
    }
    if (covered) assets.NewImageRect(item, "placeholder", thumbnail.size);
    addCompletedStar(app, item, thumbnail.id, kStarScale).at(picture.right - kStarInset, picture.bottom - kStarInset);
}

Ref<> createView(App& app, const LevelViewParams& params) {
    const AppState& state = app.state();
    PackManager& packs = app.packManager();
    const PackData* pack = packs.GetCurrentPackData();
    if (!pack) return {};
    const SizeOption size = state.mazeSize;
    const auto thumbnails = mazeFiles::thumbnails(packs.currentPackFolder(), app.consts().fileTypes.mazeThumb, size,
                                                  pack->num_levels_per_size.value_or(0), thumbSizeFor(state, *pack));
    // The first thumbnail's size sets the grid for all. An empty list gives a zero size and a
    // strip without items.
    const Size thumb = thumbnails.empty() ? Size{} : thumbnails.front().size;
    const double gap = thumb.width / 3;
    const double rowGap = thumb.height / 3;
    // The centre of the top left thumbnail, half the grid's span from the middle. With thumbnails
    // 60 wide and gaps of 20, the first column stands 3 * 80 / 2 = 120 left of the centre.
    const Vec2 first = Vec2{state.center.x, params.center.y} -
                       Vec2{(kColumns - 1) * (thumb.width + gap), (kRows - 1) * (thumb.height + rowGap)} / 2;

    const auto strip = params.parent->add<PagedStrip>(StripLayout{
        .band = Bounds::around({state.center.x, params.center.y}, {state.screenFullW, kRows * (thumb.height + rowGap)}),
        .pageWidth = state.screenW,
        .pageCount = pagesFor(static_cast<int>(thumbnails.size()), kRows * kColumns),
        .dotsY = first.y + (kRows - 1) * (thumb.height + rowGap) + thumb.height / 2 + kDotsDrop});

    std::vector<MazeLevelRef> listed;
    // The list has to be complete before the loop below, where each tap handler takes its own
    // copy.
    for (const MazeThumbnail& thumbnail : thumbnails) listed.push_back({std::to_string(thumbnail.id), true, size});
    const std::string packName = packs.GetCurrentPackName();
    for (std::size_t index = 0; index < thumbnails.size(); ++index) {
        const int onPage = static_cast<int>(index) % (kRows * kColumns);
        const int page = static_cast<int>(index) / (kRows * kColumns);
        // Whole-number division fills a column before the next begins. Index 17 is place 5 on page
        // 1, counted from 0: column 5 / 3 = 1 and row 5 % 3 = 2.
        const Vec2 place = first + Vec2{page * state.screenW + onPage / kRows * (thumb.width + gap),
                                        onPage % kRows * (thumb.height + rowGap)};
        const int level = static_cast<int>(index) + 1;
        const auto choose = [&app, params, listed, packName, level] {
            // The pack and the list are set before `choose`, because `currentMazeRef` looks the
            // level up in that list. The name is the one from when the view was made, whichever
            // pack is current at the tap.
            app.packManager().SetCurrentPackName(packName);
            app.state().availableMazes = listed;
            params.choose(app, {.id = level});
        };
        const bool covered = !app.character().IsCompletedItem(level, packName);
        fillItem(app, strip->addItem(place, choose), thumbnails[index], covered);
    }
    if (params.visible) strip->Show();
    return strip;
}

}  // namespace

LevelSelectView mazeLevelView() { return {createView, {0, 20}}; }

}  // namespace plimble
