/*
 * Makes the two picture views of the level page: a strip that pages through a whole pack, and a
 * fixed grid with the levels of one zone. pictureLevelView() wraps both in one factory, which
 * picks between them whenever a view is built. Both fill their items with fillItem() and answer a
 * tap with the callback from choosing(), which passes the level on through
 * LevelViewParams::choose().
 */
#include "play/levels/PictureViews.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/Finger.h"

namespace plimble {
namespace {

constexpr Size kStandardThumb{consts::thumbImageWidth, consts::thumbImageHeight};

/// A level's picture in a frame, with its star on the corner.
void fillItem(App& app, const Ref<Group>& item, int level, const std::string& picturePrefix, Size size) {
    constexpr double kFrame = 4;
    constexpr double kStarInset = 8;
    constexpr double kStarScale = 0.8;
    AssetLoader& assets = app.assetLoader();
    const Bounds picture = Bounds::around({}, size);
    item->setId("level" + std::to_string(level));

    assets.NewImageRect(item, "popup3", picture.grown(kFrame).size());
    Mask corners = assets.loadMask(File::resource(consts::controlsDir) / "introMask2.png");
    // An item half as wide as the standard thumbnail and equally high gets a scale of {0.5, 1}, so
    // the mask's corners still meet the picture's.
    corners.scale = {size.width / kStandardThumb.width, size.height / kStandardThumb.height};
    // Without a picture the item keeps its frame and star, and can still be tapped.
    if (const auto thumb = assets.NewImageRect(item, picturePrefix + std::to_string(level), size))
        thumb->setMask(std::move(corners));
    addCompletedStar(app, item, level, kStarScale).at(picture.right - kStarInset, picture.bottom - kStarInset);
}

/// What a tap on a level does. The pack is named because the main screen may have made another current meanwhile.
Callback choosing(App& app, const LevelViewParams& params, int level) {
    // The parameters are copied, for the callback runs long after create() has returned; the app
    // is held by reference and must outlive the view.
    return [&app, params, level, pack = app.packManager().GetCurrentPackName()] {
        app.music().playEventSound("buttonSelect");
        // This must come before choose(), whose default handler records the level against the
        // current pack.
        app.packManager().SetCurrentPackName(pack);
        params.choose(app, {.id = level});
    };
}

}  // namespace

Ref<PagedStrip> puzzleSelectView::create(App& app, const LevelViewParams& params) {
    constexpr int kRows = 2;
    constexpr double kSpacing = 1.2;  // from one item to the next, in items
    constexpr double kDotsDrop = 44;
    constexpr double kStarRoom = 8;  // on the right, where the stars jut out
    const AppState& state = app.state();
    const PackData* pack = app.packManager().GetCurrentPackData();
    const PackEntry* entry = app.packManager().findEntry(app.packManager().GetCurrentPackName());
    if (!pack || !entry) return {};

    const Size thumb{pack->thumbWidth, pack->thumbHeight};
    const double room = state.screenW - 2 * consts::screenEdge;
    // Room of 460 and thumbnails 100 wide give 460 / 120 = 3.8, rounded to 4 columns. Rounding up
    // sets them a little closer than the spacing asks. The lower limit of 1 keeps a width of 0
    // from dividing by zero.
    const int columns = std::max(1, static_cast<int>(std::lround(room / (kSpacing * std::max(thumb.width, 1.0)))));
    // The columns share the screen evenly, so that none is cut by its edge.
    const Size cell{(state.screenW - kStarRoom) / columns, kSpacing * thumb.height};
    // The two rows stand half a cell above and below the centre: at 160, with cells 96 high, they
    // lie at 112 and 208.
    const Vec2 first{state.sceneX + cell.width / 2, params.center.y - cell.height / 2};

    const auto strip = params.parent->add<PagedStrip>(StripLayout{
        .band = Bounds::around({state.center.x, params.center.y}, {state.screenFullW, 3 * kStandardThumb.height}),
        .pageWidth = state.screenW,
        .pageCount = pagesFor(entry->levels, kRows * columns),
        .dotsY = first.y + cell.height + thumb.height / 2 + kDotsDrop});
    for (int index = 0; index < entry->levels; ++index) {
        // Items run down a column before the next one starts. With 4 columns, index 13 falls on
        // page 1, column 2, row 1, all counted from 0.
        const int page = index / (kRows * columns), column = index / kRows % columns, row = index % kRows;
        const Vec2 place = first + Vec2{page * state.screenW + column * cell.width, row * cell.height};
        const int level = index + 1;
        fillItem(app, strip->addItem(place, choosing(app, params, level)), level, PackManager::introImagePrefix, thumb);
    }
    if (params.visible) strip->Show();
    return strip;
}

Ref<zonePuzzleSelectView> zonePuzzleSelectView::create(App& app, const LevelViewParams& params) {
    constexpr int kColumns = 3;
    const AppState& state = app.state();
    const Size cell{state.screenW / 4 + 48, state.screenH / 3 + 12};
    const int count = app.consts().puzzleNumInZone;
    // Zones count from 1, and an unset one is taken as the first. With 6 puzzles to a zone, zone 3
    // starts at level 13.
    const int firstLevel = (state.defaultPackCurrZone.value_or(1) - 1) * count + 1;

    const auto view = params.parent->add<zonePuzzleSelectView>()
                          .at(state.center.x, params.center.y)
                          .with({.anchor = anchor::kCenter, .visible = params.visible});
    for (int index = 0; index < count; ++index) {
        // Here the items run along a row first, unlike the strip's: index 4 is the second item of
        // the second row.
        const auto item = view->add().at(index % kColumns * cell.width, index / kColumns * cell.height);
        fillItem(app, item, firstLevel + index, "p", kStandardThumb);
        // There are no pages to turn, so the distance that the finger travelled is not looked at.
        followFinger(item, [choose = choosing(app, params, firstLevel + index)](const Touch&) { choose(); });
    }
    return view;
}

LevelSelectView pictureLevelView() {
    constexpr Vec2 kOffset{0, 20};
    // The return type is spelled out because the two branches return different kinds of reference.
    const auto create = [](App& app, const LevelViewParams& params) -> Ref<> {
        if (isChosenByZone(app)) return zonePuzzleSelectView::create(app, params);
        return puzzleSelectView::create(app, params);
    };
    return {create, kOffset};
}

// LevelSelectPage::goBack() asks this too, so the grid of a zone normally leads back to the choice
// of zones.
bool isChosenByZone(App& app) {
    return app.consts().puzzleZoneNum > 0 && app.packManager().GetCurrentPackName() == consts::DefaultPackName;
}

}  // namespace plimble
