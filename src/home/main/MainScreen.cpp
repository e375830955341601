/*
 * Gives the main screens their layers, landscape and title, and starts the picture of the day;
 * addScenery must run before placeTitle, which moves the title it makes.
 */
#include "home/main/MainScreen.h"

#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/LevelSelectUtil.h"
#include "toolkit/menus/Landscape.h"

namespace plimble {

void MainScreen::addScenery() {
    app().packManager().SetCurrentPackName(consts::DefaultPackName);
    bgLayer_ = view()->add();
    fgLayer_ = view()->add();
    eachFrame(utilsUI::createBackground(*this, {bgLayer_, fgLayer_}));
    title_ = app().assetLoader().NewImage(bgLayer_, "intro_title", {.scale = 0.75}).with({.anchor = anchor::kTop});
    placeTitle();
}

void MainScreen::placeTitle() {
    constexpr double kMargin = 12;
    title_.at(app().state().center.x, app().state().sceneY + kMargin);
}

void MainScreen::playDaily(std::string_view voice) {
    PackManager& packs = app().packManager();
    // Readiness is asked first, so a tap that comes too early does not start leaving.
    if (!packs.isDailyPackReady() || !startLeaving()) return;
    packs.SetCurrentPackName(PackManager::dailyDirName);
    say(voice);
    LevelSelectUtil::onItemSelected(app(), {.id = 1});
}

}  // namespace plimble
