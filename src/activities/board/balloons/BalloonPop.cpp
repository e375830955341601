/*
 * Builds the page on which one of five balloon themes is chosen, and describes the game to the
 * rest of the program. A tap stores the theme's number in the app state and passes the same number
 * on as the level's id. The descriptor ties that page to ActivityBalloonPop and gives its physics
 * no gravity, so a balloon rises by its starting velocity alone.
 */
#include "activities/board/balloons/BalloonPop.h"

#include <array>
#include <memory>

#include "activities/board/balloons/ActivityBalloonPop.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "app/language/I10l.h"
#include "toolkit/Buttons.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

struct ThemeButton {
    const char* icon;
    const char* nameKey;
};

// The place in this table, counted from 1, is the theme's number and level id, so a new order
// would change what the buttons start.
constexpr std::array<ThemeButton, 5> kThemes{{{"Colors", "activityColorsText"},
                                              {"Shapes", "activityShapesText"},
                                              {"LearnNumbers", "numbers"},
                                              {"LearnABC", "abc"},
                                              {"MemoryGame", "Toys"}}};

/// As the parts of a pack stand on their page: in a row on a wide screen, else two above three.
Vec2 themePlace(App& app, int theme) {
    // On a narrow screen 1000 wide, step is 200: themes 1 and 2 stand at 150 and 450, themes 3 to
    // 5 at 0, 300 and 600, and both rows have their middle at 300.
    const double step = app.state().screenW / 5;
    if (app.consts().screenRatio >= 1.7) return {step * theme, 0};
    if (theme <= 2) return {step * (theme - 0.5) * 1.5, 0};
    return {step * (theme - 3) * 1.5, 1.5 * step};
}

}  // namespace

Ref<Group> balloonPopSelectView::create(App& app, const LevelViewParams& params) {
    const AppState& state = app.state();
    const auto view = params.parent->add();
    const auto themes = view->add().at(state.center.x, state.center.y - 40).with({.anchor = anchor::kCenter});
    // One choice at a time: the page goes on to the game.
    const auto chosen = std::make_shared<bool>(false);
    for (int theme = 1; theme <= std::ssize(kThemes); ++theme) {
        const ThemeButton& entry = kThemes[static_cast<std::size_t>(theme - 1)];
        const auto button = ui::newCustomImageButton(app, themes, entry.icon,
                                                     [&app, params, theme, chosen] {
                                                         // The exchange returns the old value, so the first
                                                         // tap goes on and later ones stop here. The five
                                                         // buttons share the flag, which outlives this
                                                         // function through their callbacks.
                                                         if (std::exchange(*chosen, true)) return;
                                                         app.state().currentBalloonPopPack = theme;
                                                         params.choose(app, {.id = theme});
                                                     },
                                                     {.skin = "rectButton2",
                                                      .over = "rectButton2",
                                                      .scale = 2,
                                                      .overlayScale = 0.45,
                                                      .id = std::to_string(theme)});
        const Color color = consts::getMenuColor(theme);
        button->skin()->setColor(color);
        if (button->pressedSkin()) button->pressedSkin()->setColor(color);
        const Vec2 place = themePlace(app, theme);
        button->setPosition(place);
        // The name stands 0.6 of the button's height below its middle: for a height of 200 that is
        // 120, or 20 beneath the lower edge.
        ui::newText(app, themes, app.i10l().getString(entry.nameKey),
                    {.size = consts::messageTitleFontSize - 4,
                     .color = consts::getTitleColor(),
                     .maxWidth = button->contentWidth(),
                     .font = app.consts().headingFontName})
            .at(place + Vec2{0, 0.6 * button->contentHeight()});
    }
    view->setVisible(params.visible);
    return view;
}

ActivityDescriptor balloonPop() {
    return describe<ActivityBalloonPop>(
        {.sceneName = consts::balloonPopSceneName,
         .packTypes = {consts::BalloonPopPackName},
         .levelView = LevelSelectView{.create = [](App& app, const LevelViewParams& params) -> Ref<> {
             return balloonPopSelectView::create(app, params);
         }},
         .physics = {.gravity = {}},
         .showcase = {{consts::balloonPopSceneName, consts::BalloonPopPackName, 1}}});
}

}  // namespace plimble
