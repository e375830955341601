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

/// The picture in a frame with rounded corners, under a cover until the level is completed.
void fillItem(App& app, const Ref<Group>& item, const LevelThumbnail& thumbnail, int level, Size size,
              bool withPlaceholder) {
    constexpr double kFrame = 4;
    AssetLoader& assets = app.assetLoader();
    item->setId("level" + std::to_string(level));
    assets.NewImageRect(item, "popup3", Bounds::around({}, size).grown(kFrame).size());
    if (const auto texture = assets.loadTexture(thumbnail.file)) {
        Mask corners = assets.loadMask(File::resource(consts::controlsDir) / "introMask2.png");
        corners.scale = {size.width / consts::thumbImageWidth, size.height / consts::thumbImageHeight};
        item->add<Image>(texture, size)->setMask(std::move(corners));
    }
    if (withPlaceholder && !app.character().IsCompletedItem(level, app.packManager().GetCurrentPackName()))
        assets.NewImageRect(item, "placeholder", size);
}

}  // namespace

Ref<PagedStrip> dotsSelectView::create(App& app, const LevelViewParams& params,
                                       const std::vector<LevelThumbnail>& thumbnails, SizeOption size,
                                       const Layout& layout) {
    const AppState& state = app.state();
    const PackData* pack = app.packManager().GetCurrentPackData();
    if (!pack) return {};
    const Size thumb{pack->thumbWidth, pack->thumbHeight};
    const double gap = thumb.width / 3;
    const double rowGap = (state.screenH - thumb.height * layout.rows) / (layout.rows + 1);
    const double columnsWidth = (thumb.width + gap) * layout.cols;
    // A page as wide as the screen, so that its neighbours lie beyond the edges.
    const double pageWidth = std::max(columnsWidth, state.screenFullW);
    const double rowStep = thumb.height + rowGap / 2;
    const double blockHeight = thumb.height + rowStep * (layout.rows - 1);
    // The columns stand in the middle of the screen, the gap after the last one left out.
    const Vec2 first{state.center.x - (columnsWidth - gap) / 2 + thumb.width / 2,
                     params.center.y - blockHeight / 2 + thumb.height / 2};

    const int perPage = layout.rows * layout.cols;
    const int count = static_cast<int>(thumbnails.size());
    const auto strip = params.parent->add<PagedStrip>(StripLayout{
        .band = Bounds::around({state.center.x, params.center.y},
                               {state.maxContentFullX - state.sceneOriginX, rowGap * layout.rows + blockHeight}),
        .pageWidth = pageWidth,
        .pageCount = std::max(1, pagesFor(count, perPage)),
        .dotsY = params.center.y + blockHeight / 2 + kDotsDrop + kDotHeight,
        .dotColor = consts::getDarkRedColor()});

    std::vector<MazeLevelRef> refs;
    for (const LevelThumbnail& thumbnail : thumbnails) refs.push_back({thumbnail.imageID, true, size});
    for (int index = 0; index < count; ++index) {
        const int page = index / perPage, column = index / layout.rows % layout.cols, row = index % layout.rows;
        const Vec2 place = first + Vec2{page * pageWidth + column * (thumb.width + gap), row * rowStep};
        const int level = index + 1;
        const auto choose = [&app, params, refs, level, packName = app.packManager().GetCurrentPackName()] {
            app.packManager().SetCurrentPackName(packName);
            app.state().availableMazes = refs;
            params.choose(app, {.id = level});
        };
        fillItem(app, strip->addItem(place, choose), thumbnails[static_cast<std::size_t>(index)], level, thumb,
                 layout.withPlaceholder);
    }
    if (params.visible) strip->Show();
    return strip;
}

}  // namespace plimble
