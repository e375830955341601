#include "play/levels/CornerButton.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"

namespace plimble {

void addCornerBackButton(TrackedScene& scene) {
    constexpr double kMargin = 5;
    App& app = scene.app();
    const auto button =
        ui::newImageButton(app, scene.view(), "back", [&app] { app.navigation().gotoMainScreen(); }, {.scale = 0.75});
    button->setAnchor(anchor::kTopLeft);
    utils::nowAndOnResize(
        button, [&screen = app.state(), button] { button.at(screen.sceneX + kMargin, screen.sceneY + kMargin); });
}

}  // namespace plimble
