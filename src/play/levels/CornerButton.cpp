/*
 * Adds the toolkit's back button to a scene's view; its tap goes through the app's navigation to
 * the main screen.
 */
#include "play/levels/CornerButton.h"

#include "app/Navigation.h"
#include "app/TrackedScene.h"
#include "toolkit/Furniture.h"

namespace plimble {

void addCornerBackButton(TrackedScene& scene) {
    App& app = scene.app();
    utils::addBackButton(app, scene.view(), [&app] { app.navigation().gotoMainScreen(); });
}

}  // namespace plimble
