#include "play/levels/CornerButton.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "toolkit/Buttons.h"

namespace plimble {

void addCornerBackButton(TrackedScene& scene) {
    constexpr double kMargin = 5;
    App& app = scene.app();
    ui::newImageButton(app, scene.view(), "back", [&app] { app.navigation().gotoMainScreen(); }, {.scale = 0.75})
        .at(app.state().sceneX + kMargin, app.state().sceneY + kMargin)
        .with({.anchor = anchor::kTopLeft});
}

}  // namespace plimble
