#include "activities/board/flow/FlowViews.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "activities/board/flow/FlowLevel.h"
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
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Loading.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr int kRows = 4, kColumns = 5;
constexpr int kLevelsOnPage = kRows * kColumns;
constexpr Color kDotColor{0.6, 0.1, 0.1};

/// A level's button: its number on a tile of its sub-pack's colour, with its star on the corner.
void fillItem(App& app, const Ref<Group>& item, int level, int subPack) {
    constexpr double kTileScale = 0.75, kStarScale = 0.65;
    constexpr Vec2 kStarShift{20, 16};
    item->setId("level" + std::to_string(level));
    const auto tile = app.assetLoader().NewImage(item, "rectButton2", {.scale = kTileScale});
    tile->setColor(consts::getMenuColor(subPack));
    ui::newText(app, item, std::to_string(level),
                {.size = consts::titleFontSize, .color = consts::getHeaderColor(), .font = app.consts().gameFontName});
    const Ref<> star = addCompletedStar(app, item, level, kStarScale);
    const Bounds box = tile->bounds();
    const Bounds room = star->bounds();
    star->setPosition(Vec2{box.width() - room.width(), box.height() - room.height()} / 2 + kStarShift);
}

}  // namespace

Ref<PagedStrip> flowItemSelectView::create(App& app, const LevelViewParams& params) {
    constexpr double kTitleRise = 20;
    const AppState& state = app.state();
    const auto pack = FlowPack::current(app);
    const auto part = pack ? pack->partOf(app.character().currentGameZone()) : std::nullopt;
    if (!part) return {};

    const Vec2 spacing{state.screenW / (kColumns + 1), (state.screenH - 2 * consts::rectButtonSize) / (kRows + 1)};
    const Vec2 first =
        Vec2{state.center.x, params.center.y} - Vec2{(kColumns - 1) * spacing.x, (kRows - 1) * spacing.y} / 2;
    const auto strip = params.parent->add<PagedStrip>(
        StripLayout{.band = Bounds::around({state.center.x, params.center.y}, {state.screenFullW, state.screenFullH}),
                    .pageWidth = state.screenW,
                    .pageCount = std::max(1, pagesFor(pack->levelCount(*part), kLevelsOnPage)),
                    .dotsY = first.y + kRows * spacing.y,
                    .dotColor = kDotColor,
                    .dotForOnePage = true});

    const auto& subPacks = pack->levels[*part - 1];
    for (int subPack = 1; subPack <= std::ssize(subPacks); ++subPack) {
        const Vec2 page = first + Vec2{state.screenW * (subPack - 1), 0};
        if (subPack <= std::ssize(pack->packageSizes)) {
            const auto title = strip->addItem(page - Vec2{0, spacing.y / 2 + kTitleRise});
            ui::newText(
                app, title, pack->packageSizes[subPack - 1],
                {.size = consts::messageTitleFontSize, .color = consts::titleColor, .font = app.consts().gameFontName});
        }
        const int count = std::min(static_cast<int>(subPacks[subPack - 1].size()), kLevelsOnPage);
        for (int k = 1; k <= count; ++k) {
            const int level = (subPack - 1) * pack->numLevelsInSubPack + k;
            const Vec2 place = page + Vec2{(k - 1) % kColumns * spacing.x, (k - 1) / kColumns * spacing.y};
            const auto choose = [&app, params, level, name = app.packManager().GetCurrentPackName()] {
                app.music().playEventSound("buttonSelect");
                app.packManager().SetCurrentPackName(name);
                params.choose(app, {.id = level});
            };
            fillItem(app, strip->addItem(place, choose), level, subPack);
        }
    }
    if (params.visible) strip->Show();
    return strip;
}

LevelSelectView flowLevelView() {
    constexpr Vec2 kOffset{0, 30};
    return {[](App& app, const LevelViewParams& params) -> Ref<> { return flowItemSelectView::create(app, params); },
            kOffset};
}

void FlowPackSelectPage::create() {
    constexpr double kRaise = 40;
    constexpr double kWideScreen = 1.7;
    constexpr double kCircleSize = 200, kButtonShare = 0.8, kMostButtonScale = 2;
    const AppState& state = app().state();
    Navigation& navigation = app().navigation();
    backTarget_ = !params().fromScene.empty() ? params().fromScene
                  : state.showPacks           ? navigation.getPacksScreenName()
                                              : navigation.getMainScreenName();
    utils::createBG(app(), view());

    const auto pack = FlowPack::current(app());
    const auto parts = view()->add().at(state.center.x, state.center.y - kRaise);
    const double s = state.screenW / 5;
    const bool inOneRow = app().consts().screenRatio >= kWideScreen;
    // The art's circle is larger than the spacing allows at twice its size: the buttons take most of the spacing.
    const double spacing = inOneRow ? s : 1.5 * s;
    const double scale = std::min(kMostButtonScale, kButtonShare * spacing / kCircleSize);
    const int count = pack ? static_cast<int>(pack->packsInfo.size()) : 0;
    for (int part = 1; part <= count; ++part) {
        Vec2 place{s * part, 0};
        if (!inOneRow) place = part <= 2 ? Vec2{s * (part - 0.5) * 1.5, 0} : Vec2{s * (part - 3) * 1.5, 1.5 * s};
        addPart(parts, part, place, scale);
    }
    // The parts' group is centred on what it holds.
    const Bounds held = parts->bounds();
    parts->setPosition(parts->position() + state.center - Vec2{0, kRaise} - held.center());
    utils::addBackButton(app(), view(), [this] { goBack(); });
}

void FlowPackSelectPage::addPart(const Ref<Group>& parts, int part, Vec2 place, double scale) {
    constexpr std::array kIconFigures{1, 1, 2, 6, 2};
    constexpr double kIconShare = 0.6, kLabelDrop = 0.6;
    const auto pack = FlowPack::current(app());
    const FlowPart& info = pack->packsInfo[part - 1];
    const int figure = kIconFigures[static_cast<std::size_t>(part - 1) % kIconFigures.size()];
    const std::string zone = "pack" + std::to_string(part);
    const auto button =
        ui::newCustomImageButton(
            app(), parts, info.fg + std::to_string(figure), [this, part] { open(part); },
            {.skin = "circle", .over = "circle", .scale = scale, .overlayScale = kIconShare * scale, .id = zone})
            .at(place);
    for (const Ref<Image>& skin : {button->skin(), button->pressedSkin()}) {
        if (skin) skin->setColor(consts::getMenuColor(part));
    }

    const std::string progress =
        fmt::format("{}/{}", app().character().GetPackNumCompletedItems(app().packManager().GetCurrentPackName(), zone),
                    pack->levelCount(part));
    ui::newText(
        app(), parts, progress,
        {.size = consts::messageTitleFontSize - 4, .color = consts::titleColor, .font = app().consts().headingFontName})
        .at(place + Vec2{0, kLabelDrop * button->height()});
}

void FlowPackSelectPage::open(int part) {
    if (std::exchange(leaving_, true)) return;
    app().character().SetZone(Zone::subPack(part));
    after(10ms, [this] { app().navigation().gotoScene(consts::LevelSelectScreenName, {.fromScene = name()}); });
}

void FlowPackSelectPage::goBack() {
    if (std::exchange(leaving_, true)) return;
    utils::showLoading(app(), view());
    after(10ms, [this] { app().navigation().gotoScene(backTarget_); });
}

}  // namespace plimble
