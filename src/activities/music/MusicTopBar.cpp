#include "activities/music/MusicTopBar.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "engine/motion/Owner.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"

namespace plimble::music {
namespace {

/// The holders keep this share of their width from the edge of the safe area.
constexpr double kEdgeGap = 0.15;
/// The home button is the scene's way back, and known as such.
constexpr const char* kHomeId = "back";
/// The bar's shadow and rim, which the buttons are not centred on, in art units.
constexpr double kBarShadow = 24;

/// A holder with a button on it, both scaled by the height alone, and placed by the bar.
Ref<UiButton> addHeldButton(App& app, const Ref<Group>& bar, const std::string& skin, Callback onRelease, double scale,
                            std::string id) {
    const auto held = bar->add();
    app.assetLoader().NewImage(held, "button_holder", {.scale = scale});
    return ui::newImageButton(app, held, skin + "_off", std::move(onRelease),
                              {.over = skin + "_on", .scale = scale, .id = std::move(id)});
}

}  // namespace

TopBar addTopBar(App& app, Owner& owner, const Ref<Group>& parent, const MusicScales& scales, TopBarOptions options) {
    const AppState& state = app.state();
    TopBar bar{.group = parent->add()};
    bar.group->setId("topBar");
    const auto back = app.assetLoader().NewImage(bar.group, "top_bar");
    back->setPose({.anchor = anchor::kTop, .xScale = state.screenFullW / kArtWidth, .yScale = scales.ui});
    back->setPosition({state.center.x, state.sceneOriginY});

    bar.bottom = state.sceneOriginY + back->contentHeight();
    bar.middleY = state.sceneOriginY + (back->height() - kBarShadow) * scales.ui / 2;
    bar.home = addHeldButton(
        app, bar.group, "home_button",
        [&app, &owner] { owner.after(1ms, [&app] { app.navigation().gotoScene(consts::NewPacksPageName); }); },
        scales.ui, kHomeId);
    bar.switchButton =
        addHeldButton(app, bar.group, options.switchSkin, std::move(options.onSwitch), scales.ui, options.switchSkin);

    const double inset = bar.home->parent()->contentWidth() * (0.5 + kEdgeGap);
    const Bounds safe = state.safeArea();
    bar.left = safe.left + 2 * inset;
    bar.right = safe.right - 2 * inset;
    // The bar keeps to the top of the window and across it, and its two buttons to its corners; what lies between
    // them keeps to the middle.
    utils::nowAndOnResize(
        bar.group, [&state, group = bar.group.get(), back = back.get(), home = bar.home->parent(),
                    other = bar.switchButton->parent(), built = state.sceneOriginY, inset, middleY = bar.middleY] {
            group->setY(state.sceneOriginY - built);
            back->setXScale(state.screenFullW / kArtWidth);
            back->setPosition({state.center.x, built});
            const Bounds edges = state.safeArea();
            home->setPosition({edges.left + inset, middleY});
            other->setPosition({edges.right - inset, middleY});
        });
    return bar;
}

}  // namespace plimble::music
