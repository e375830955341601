/*
 * Builds the older main screen: a strip of pictures in the middle and, along the bottom, the
 * parents' button with either promotional tiles or a paint button, as showPacks decides.
 * Everything is placed once, from the screen's measurements at that time. The order in create
 * matters: addScenery makes the layer and title that the rest build on, and the daily tile is
 * placed by the parents' button. Taps that leave the screen pass through startLeaving or leaveFor,
 * so that only one of them takes effect.
 */
#include "home/main/OldStyleScreen.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/PictureViews.h"
#include "toolkit/Antics.h"
#include "toolkit/Buttons.h"
#include "toolkit/HoldOverlay.h"
#include "toolkit/animation/Transitions.h"
#include "toolkit/menus/PromoButton.h"

namespace plimble {
namespace {

// Used only to place the tiles, whose x and y are those of their centres.
constexpr Size kTile{216, 160};
constexpr double kMargin = 8;

/// The tab of the tabbed browser that goes with a pack.
int tabOf(const PackEntry& pack) {
    // The numbers follow the order of the tabs in the tabbed browser. Its first tab is never
    // returned; a pack that is neither Story nor Games goes to 4.
    if (pack.pack_group == PackGroup::Story) return 2;
    return pack.pack_group == PackGroup::Games ? 3 : 4;
}

}  // namespace

void OldStyleScreen::create() {
    // Without this, the park screen would still play its intro when it is entered later in the
    // run.
    app().state().appStart = false;
    app().music().playMenuBackground();
    addScenery();
    addSparkle();
    addLevelStrip();
    addParentsButton();
    if (app().state().showPacks) {
        addPackTile();
        addFeaturedTile();
        app().packManager().getDailyGame(*this, [this](const DailyData& daily) { addDailyTile(daily); });
    } else {
        addPaintButton();
    }
    utils::addScenePurchaseOverlay(*this, view());
}

/// How many pictures make a page of the strip depends on the width, so nothing less than a new scene will do.
void OldStyleScreen::onDeviceSizeChange() {
    if (startLeaving()) app().navigation().gotoScene(name());
}

void OldStyleScreen::addSparkle() {
    constexpr Vec2 kFromTitleCorner{100, 15};
    const Ref<> spark = app()
                            .assetLoader()
                            .NewImage(bgLayer_, "spark2", {.scale = 3})
                            .at(title_->bounds().topLeft() + kFromTitleCorner)
                            .with({.scale = 0.5, .alpha = 0});
    // The spark was added after the title and would otherwise cover it.
    title_->toFront();
    // The wait is part of the loop: the first glow begins after 2 + 5 s, and later ones follow
    // every 5 + 1.4 + 1.4 = 7.8 s.
    after(2s, [spark] {
        spark->sequence()
            .wait(5s)
            .tween(spark, {.scale = 1, .alpha = 0.8, .time = 1400ms})
            .tween(spark, {.scale = 0.5, .alpha = 0, .time = 1400ms})
            .repeat();
    });
}

void OldStyleScreen::addLevelStrip() {
    const auto onChosen = [this](const LevelChoice& level) {
        if (startLeaving()) LevelSelectUtil::onItemSelected(app(), level);
    };
    // At its own size it would cover the foot of the title and the tops of the tiles.
    constexpr double kScale = 0.85;
    const Vec2 centre = app().state().center - Vec2{0, 44};
    // Scaling works from the origin, so the strip is moved to keep its centre in place: a centre
    // of (512, 340) shrinks to (435.2, 289), and the shift of (76.8, 51) brings it back.
    puzzleSelectView::create(app(), {.parent = bgLayer_, .center = centre, .onItemSelected = onChosen})
        .with({.scale = kScale})
        .at(centre * (1 - kScale));
}

void OldStyleScreen::addParentsButton() {
    const auto button =
        ui::newDefaultButton(app(), bgLayer_, "parents", [this] { leaveFor(consts::parentsScreenName, "parents"); },
                             {.scale = 0.75, .gated = true});
    parentsButton_ = button.with({.anchor = anchor::kBottomLeft})
                         .at(app().state().sceneX + kMargin, app().state().maxContentFullY - 2 * kMargin);
    utils::bloom(*this, button->skin(), {.count = kForever});
}

void OldStyleScreen::addPaintButton() {
    const auto button = ui::newImageButton(app(), bgLayer_, "paint", [this] {
        if (startLeaving()) app().packManager().SetCurrentPack(consts::PaintPackName, *this);
    });
    button.at(app().state().center.x, app().state().maxContentFullY - kMargin - button->height() / 2);
    utils::scaleButton(*this, button);
    utils::bloom(*this, button->skin(), {.count = kForever});
}

void OldStyleScreen::addPackTile() {
    std::vector<std::string> downloadable;
    for (const auto& [name, pack] : app().state().packs) {
        if (!pack.isPreloadedPack) downloadable.push_back(name);
    }
    // There is no picture to pick from an empty list, so the tile is left out.
    if (downloadable.empty()) return;
    const auto onTap = [this] {
        if (!leaveFor(consts::NewMenuScreenName)) return;
        app().music().playEventSoundOnce("academy", "buttons");
        showLeaving();
    };
    // With maxContentX at 1024, this tile is centred on 908 and covers 800 to 1016. The featured
    // tile is centred on 672 and ends at 780, which leaves a gap of 20.
    addTile("packTile", app().state().maxContentX - kMargin - kTile.width / 2,
            {.image = app().random().pick(downloadable), .textKey = "academy", .onTap = onTap});
}

void OldStyleScreen::addDailyTile(const DailyData& daily) {
    constexpr double kOverlap = 40;
    // Lies midway between the screen's centre and a point 40 inside the parents' button's right
    // edge: with these at 512 and 150, x is 311.
    addTile("dailyTile", (app().state().center.x + parentsButton_->bounds().right - kOverlap) / 2,
            {.image = daily.image_full_name,
             .isCustom = true,
             .customPath = app().packManager().GetDailyPath(),
             .textKey = "dailyGame",
             .onTap = [this] { playDaily("daily"); }});
}

void OldStyleScreen::addFeaturedTile() {
    constexpr double kClearance = 28;
    const std::vector<std::string>& candidates = app().state().freeActivity;
    if (candidates.empty()) return;
    const std::string name = app().random().pick(candidates);
    // The remote settings may name a pack that this build does not have.
    const PackEntry* pack = app().packManager().findEntry(name);
    // No second candidate is tried. The check also serves openFeatured, which uses the entry
    // without testing it.
    if (!pack) return;
    addTile("featuredTile", app().state().maxContentX - 1.5 * kTile.width - kClearance,
            {.image = name, .textKey = pack->displayName, .onTap = [this, name] { openFeatured(name); }});
}

void OldStyleScreen::addTile(const char* id, double x, utilsUI::PromoButtonOptions options) {
    utilsUI::createMenuPromoButton(app(), bgLayer_, std::move(options))
        .at(x, app().state().maxContentFullY - kMargin - kTile.height / 2)
        .with({.id = id});
}

void OldStyleScreen::openFeatured(const std::string& pack) {
    if (!startLeaving()) return;
    showLeaving();
    // Makes the tabbed browser open on the featured pack's tab the next time it is shown.
    app().state().lastSelectedTab = tabOf(*app().packManager().findEntry(pack));
    app().packManager().SetCurrentPack(pack, *this);
}

}  // namespace plimble
