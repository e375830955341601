/*
 * Plays the end of a level as one chain. create() enlarges the picture if there is one, and
 * chooseWayOn() then picks the prize or the celebration. The celebration adds the buttons when the
 * pack's character is done, and both the go button and the vanished picture lead to goOn().
 */
#include "play/ending/LevelEnd.h"

#include <algorithm>

#include "app/Analytics.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "play/ending/Distortion.h"
#include "play/ending/PackCharacter.h"
#include "play/ending/Rewards.h"
#include "toolkit/Furniture.h"
#include "toolkit/menus/ReviewCheck.h"
#include "toolkit/rewards/EndSetEffect.h"

namespace plimble {
namespace {

constexpr int kLevelsToAPrize = 4;
constexpr Millis kGrowTime = 1000ms;
constexpr Millis kAdmireTime = 500ms;

}  // namespace

void LevelEnd::create() {
    app().character().SetCompletedItem();
    app().music().playSuccessEventSound();
    // The picture stays null when the current scene is no standalone activity, and the enlarging
    // is then skipped.
    if (const auto* activity = dynamic_cast<StandaloneActivity*>(app().navigation().currentScene())) {
        picture_ = activity->levelEndImage;
    }
    picture_ ? enlargePicture() : chooseWayOn();
    app().particleEffect().OnResume();
    app().analytics().logEvent(Events::activityEnd);
}

void LevelEnd::enter() { app().state().runMode = false; }

void LevelEnd::exit() {
    app().particleEffect().OnPause();
    app().particleEffect().RemoveExistingEffects();
}

void LevelEnd::enlargePicture() {
    const AppState& state = app().state();
    const Group& parent = *picture_->parent();
    // However the activity placed it, it must grow and spin about its middle.
    picture_.at(parent.toLocal(picture_->bounds().center())).with({.anchor = anchor::kCenter});

    // The larger ratio covers the screen in both directions, and the 1.0 keeps a big picture from
    // shrinking. On a 960 by 640 screen, a picture of 480 by 400 gives max(1, 2, 1.6) = 2.
    const double scale = std::max({1.0, state.screenFullW / picture_->width(), state.screenFullH / picture_->height()});
    tween(picture_, {.position = parent.toLocal(state.center), .scale = scale, .time = kGrowTime});
    after(kGrowTime + kAdmireTime, [this] { chooseWayOn(); });
}

void LevelEnd::chooseWayOn() {
    // One is added for the level just ended: 3 played before it give 4 % 4 = 0 and a prize, 4 give
    // 5 % 4 = 1 and a celebration.
    const bool isPrizeDue = (app().state().activitiesPlayedInSession + 1) % kLevelsToAPrize == 0;
    isPrizeDue ? goForPrize() : celebrate();
}

void LevelEnd::goForPrize() {
    using enum LevelEndActivity;
    AppState& state = app().state();
    // The two prizes take turns; any value other than wheel, such as one from before the first
    // prize, leads to wheel.
    state.lastEndLevelSpecialActivity = state.lastEndLevelSpecialActivity == wheel ? scratch : wheel;
    app().navigation().gotoScene(consts::MyStickersScreenName, {.fromScene = isDaily() ? "" : state.currentFromScene,
                                                                .fromActivityId = state.lastEndLevelSpecialActivity});
}

void LevelEnd::celebrate() {
    utils::showEndSetEffect(*this, view(), [this] {
        // In the daily pack the picture stays and addButtons() leaves the go button out, so goOn()
        // is not reached and the back button is the way out.
        if (picture_ && !isDaily()) distort(*this, picture_, [this] { goOn(); });
    });
    showPackCharacter(*this, view(), [this] { addButtons(); });
    app().music().playEventSound("cheer");
    launchFireworks(*this, view());
}

void LevelEnd::addButtons() {
    utilsUI::checkReview(app());
    const auto back =
        utils::addBackButton(app(), view(), [this] { app().navigation().returnTo(app().state().currentFromScene); });
    tween(back, {.alpha = 0, .time = consts::appearDuration, .from = true});
    if (!isDaily()) addGoButton(*this, view(), [this] { goOn(); });
}

void LevelEnd::goOn() {
    engine().scenes().hideOverlay();
    app().navigation().LevelUp();
}

bool LevelEnd::isDaily() const { return app().packManager().GetCurrentPackName() == PackManager::dailyDirName; }

}  // namespace plimble
