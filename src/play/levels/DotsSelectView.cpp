/*
 * Lays out a pack's level pictures in a strip of pages and makes each of them start its level.
 * `levelView` wraps `create` for the level page, reading the chosen size and listing the
 * thumbnails anew whenever a view is built. `create` works out the grid, gathers the list of
 * levels, and then adds one item per thumbnail. A tap puts the pack and that list in place before
 * it passes on the level number.
 */
#include "play/levels/DotsSelectView.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr double kDotsDrop = 12;
constexpr double kDotHeight = 16;
/// Just above the middle, so that the page dots below have room.
constexpr Vec2 kOffset{0, -12};
/// The back button and the options beside it, with a margin under them.
constexpr double kHeaderRoom = 110;

/// The picture in a frame with rounded corners, under a cover until the level is completed.
void fillItem(App& app, const Ref<Group>& item, const LevelThumbnail& thumbnail, int level, Size size,
              bool withPlaceholder) {
    constexpr double kFrame = 4;
    AssetLoader& assets = app.assetLoader();
    item->setId("level" + std::to_string(level));
    assets.NewImageRect(item, "popup3", Bounds::around({}, size).grown(kFrame).size());
    // A picture that does not load leaves its item with the frame alone, still there to be tapped.
    if (const auto texture = assets.loadTexture(thumbnail.file)) {
        Mask corners = assets.loadMask(File::resource(consts::controlsDir) / "introMask2.png");
        // The mask is made for the standard thumbnail size and is stretched to the pack's own.
        corners.scale = {size.width / consts::thumbImageWidth, size.height / consts::thumbImageHeight};
        item->add<Image>(texture, size)->setMask(std::move(corners));
    }
    // Added last, so that it lies over the picture.
    if (withPlaceholder && !app.character().IsCompletedItem(level, app.packManager().GetCurrentPackName()))
        assets.NewImageRect(item, "placeholder", size);
}

}  // namespace

Ref<PagedStrip> dotsSelectView::create(App& app, const LevelViewParams& params,
                                       const std::vector<LevelThumbnail>& thumbnails, SizeOption size,
                                       const Layout& layout) {
    const AppState& state = app.state();
    const PackData* pack = app.packManager().GetCurrentPackData();
    // Without a current pack there is no thumbnail size to lay out by, so callers must be ready
    // for an empty result.
    if (!pack) return {};
    const Size thumb{pack->thumbWidth, pack->thumbHeight};
    // At least 1 of each, as the loop below divides by both.
    const int rows = std::max(layout.rows, 1), columnsPerPage = std::max(layout.cols, 1);
    // Thumbnails 150 wide have gaps of 50, so four columns take 800 with the last gap and 750
    // without it. Their middles then lie at -300, -100, 100 and 300 from the middle of the screen.
    const double gap = thumb.width / 3;
    // The space left over is shared out above, between and below the rows. On a screen 640 high,
    // three rows of 120 give (640 - 360) / 4 = 70.
    const double rowGap = (state.screenH - thumb.height * rows) / (rows + 1);
    const double columnsWidth = (thumb.width + gap) * columnsPerPage;
    // A page as wide as the screen, so that its neighbours lie beyond the edges.
    const double pageWidth = std::max(columnsWidth, state.screenFullW);
    // Only half of that gap goes between rows, which draws them together. In the same example the
    // step is 155 and the block 120 + 2 * 155 = 430 high, so its middle lies at least 110 + 215 =
    // 325 below the top of the scene.
    const double rowStep = thumb.height + rowGap / 2;
    const double blockHeight = thumb.height + rowStep * (rows - 1);
    // Rows that are tall for the screen move down out of the header.
    const double middle = std::max(params.center.y, state.sceneY + kHeaderRoom + blockHeight / 2);
    // The columns stand in the middle of the screen, the gap after the last one left out.
    const Vec2 first{state.center.x - (columnsWidth - gap) / 2 + thumb.width / 2,
                     middle - blockHeight / 2 + thumb.height / 2};

    const int perPage = rows * columnsPerPage;
    const int count = static_cast<int>(thumbnails.size());
    // An empty list still gets one page. The dots follow the foot of the block, so they move down
    // with it.
    const auto strip = params.parent->add<PagedStrip>(
        StripLayout{.band = Bounds::around({state.center.x, middle},
                                           {state.maxContentFullX - state.sceneOriginX, rowGap * rows + blockHeight}),
                    .pageWidth = pageWidth,
                    .pageCount = std::max(1, pagesFor(count, perPage)),
                    .dotsY = middle + blockHeight / 2 + kDotsDrop + kDotHeight,
                    .dotColor = consts::getDarkRedColor()});

    // Has to be complete before the items are made, because each `choose` takes its own copy.
    std::vector<MazeLevelRef> refs;
    for (const LevelThumbnail& thumbnail : thumbnails) refs.push_back({thumbnail.imageID, true, size});
    for (int index = 0; index < count; ++index) {
        // Fills downwards first. With 3 rows and 4 columns, index 13 is column 4 and row 1: the
        // second row of the first column on page 1, which is the second page.
        const int column = index / rows, page = column / columnsPerPage, row = index % rows;
        const Vec2 place =
            first + Vec2{page * pageWidth + column % columnsPerPage * (thumb.width + gap), row * rowStep};
        const int level = index + 1;
        // Keeps copies of `params` and of the pack's name, as the tap comes long after this
        // function has returned. The name is set again, so that the level belongs to the pack
        // shown here even if another has become current.
        const auto choose = [&app, params, refs, level, packName = app.packManager().GetCurrentPackName()] {
            app.packManager().SetCurrentPackName(packName);
            app.state().availableMazes = refs;
            params.choose(app, {.id = level});
        };
        fillItem(app, strip->addItem(place, choose), thumbnails[static_cast<std::size_t>(index)], level, thumb,
                 layout.withPlaceholder);
    }
    // Otherwise the strip is returned without `Show` having been called.
    if (params.visible) strip->Show();
    return strip;
}

LevelSelectView dotsSelectView::levelView(std::function<std::vector<LevelThumbnail>(App&, SizeOption)> thumbnails,
                                          SizeOption AppState::*setting, const Layout& layout) {
    const auto create = [thumbnails = std::move(thumbnails), setting, layout](App& app,
                                                                              const LevelViewParams& params) -> Ref<> {
        // Read through the member pointer at each build, not when the view is defined, so a
        // changed option counts the next time.
        const SizeOption size = app.state().*setting;
        return dotsSelectView::create(app, params, thumbnails(app, size), size, layout);
    };
    return {create, kOffset};
}

}  // namespace plimble
