/*
 * Provides the grid spacing, the look and the tap of numbered levels, and the frame of a page that
 * picks a part of a pack. The page lets its subclass add the buttons and then centres them as one
 * group. Opening a part and going back share one flag, so that the first of them to be tapped
 * decides where the page leads until it is entered again.
 */
#include "activities/board/parts/PartPage.h"

#include <fmt/core.h>

#include "app/App.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Furniture.h"
#include "toolkit/Loading.h"
#include "toolkit/Texts.h"

namespace plimble {

Vec2 numberedLevelSpacing(const AppState& state, int rows, int columns) {
    // Dividing by one more than the count leaves a full gap at both ends: 5 columns on a width of
    // 480 stand 80 apart.
    return {state.screenW / (columns + 1), (state.screenH - 2 * consts::rectButtonSize) / (rows + 1)};
}

void fillNumberedLevel(App& app, const Ref<Group>& item, int level, Color color) {
    constexpr double kTileScale = 0.75, kStarScale = 0.65;
    constexpr Vec2 kStarShift{20, 16};
    item->setId("level" + std::to_string(level));
    const auto tile = app.assetLoader().NewImage(item, "rectButton2", {.scale = kTileScale});
    tile->setColor(color);
    ui::newText(app, item, std::to_string(level),
                {.size = consts::titleFontSize, .color = consts::getHeaderColor(), .font = app.consts().gameFontName});
    const Ref<> star = addCompletedStar(app, item, level, kStarScale);
    const Bounds box = tile->bounds();
    const Bounds room = star->bounds();
    // Half the difference of the sizes lines the star's lower right corner up with the tile's, and
    // the shift then moves it outwards. A tile of 90 and a star of 30 give (30, 30), and with the
    // shift (50, 46).
    star->setPosition(Vec2{box.width() - room.width(), box.height() - room.height()} / 2 + kStarShift);
}

Callback choosingLevel(App& app, const LevelViewParams& params, int level) {
    // The pack's name is taken now and made current again at the tap, before the level is handed
    // on.
    return [&app, params, level, name = app.packManager().GetCurrentPackName()] {
        app.music().playEventSound("buttonSelect");
        app.packManager().SetCurrentPackName(name);
        params.choose(app, {.id = level});
    };
}

void PartPage::create() {
    constexpr double kRaise = 40;
    const AppState& state = app().state();
    backTarget_ = app().navigation().backTargetFrom(params().fromScene);
    utils::createBG(app(), view());

    const Vec2 middle = state.center - Vec2{0, kRaise};
    const auto parts = view()->add().at(middle);
    addParts(parts);
    // The parts' group is centred on what it holds.
    const Bounds held = parts->bounds();
    // Moves the group by the distance between the middle and the centre of its contents: with the
    // middle at (240, 120) and the contents centred on (250, 130), it goes to (230, 110).
    parts->setPosition(parts->position() + middle - held.center());
    utils::addBackButton(app(), view(), [this] { goBack(); });
}

void PartPage::addProgress(const Ref<Group>& parts, const Ref<UiButton>& button, int part, int total) {
    constexpr double kLabelDrop = 0.6;
    // This has to be the same zone that `open` sets, or the count would belong to other levels.
    const std::string zone = Zone::subPack(part).key();
    const std::string progress = fmt::format(
        "{}/{}", app().character().GetPackNumCompletedItems(app().packManager().GetCurrentPackName(), zone), total);
    ui::newText(
        app(), parts, progress,
        {.size = consts::messageTitleFontSize - 4, .color = consts::titleColor, .font = app().consts().headingFontName})
        .at(button->position() + Vec2{0, kLabelDrop * button->height()});
}

void PartPage::open(int part) {
    if (std::exchange(leaving_, true)) return;
    // The zone is set before the scene changes, since the level-selection page shows the levels of
    // the current zone.
    app().character().SetZone(Zone::subPack(part));
    after(10ms, [this] { app().navigation().gotoScene(consts::LevelSelectScreenName, {.fromScene = name()}); });
}

void PartPage::goBack() {
    if (std::exchange(leaving_, true)) return;
    utils::showLoading(app(), view());
    after(10ms, [this] { app().navigation().gotoScene(backTarget_); });
}

}  // namespace plimble
