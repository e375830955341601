/*
 * Runs the fixed course of a level around the hooks that an activity overrides. `create` calls
 * `build` and keeps its answer in `playable_`, and `enter` calls `begin` only if that was true.
 * `enter` and `exit` also set the shared run flags from which `takesTouches` answers.
 */
#include "play/standalone/ActivityScene.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/motion/Clock.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "play/standalone/ActivityDescriptor.h"
#include "toolkit/Furniture.h"
#include "toolkit/HoldOverlay.h"

namespace plimble {

std::string ActivityScene::activityName() const { return descriptor_ ? descriptor_->sceneName : ""; }

PhysicsSettings ActivityScene::physicsSettings() const {
    return descriptor_ ? descriptor_->physics : PhysicsSettings{};
}

void ActivityScene::create() {
    // Reseeded before `build`, so that what a level draws at random there follows from the new
    // seed.
    app().random().reseed(engine().clock().unixTime());
    playable_ = build();
    // What a level that broke half way had drawn goes, so that each such level looks the same.
    if (!playable_) view()->removeChildren();
    backControl_ = addBackControl();
    utils::addScenePurchaseOverlay(*this, view(), {.liftsButton = false});
}

void ActivityScene::enter() {
    app().particleEffect().Begin();
    app().state().runMode = true;
    // Clears a pause that may be left from before, which would keep `takesTouches` false.
    app().state().pause = false;
    startMusic();
    if (playable_) begin();
}

void ActivityScene::exit() {
    // Called for an unplayable level too, so an override must cope with `begin` never having run.
    stop();
    app().particleEffect().End();
    app().state().runMode = false;
}

bool ActivityScene::takesTouches() const { return app().state().runMode && !app().state().pause; }

Ref<> ActivityScene::addBackControl() {
    return utils::addBackButton(app(), view(), [this] { app().navigation().returnTo(params().fromScene); });
}

void ActivityScene::startMusic() { app().music().playGameBackground(); }

Ref<Group> ActivityScene::addLayer(std::string id) {
    const auto layer = view()->add();
    layer->setId(std::move(id));
    return layer;
}

void ActivityScene::endLevel(Ref<> finishedPicture) {
    // Stored first, since `EndLevel` is not handed the picture.
    levelEndImage = std::move(finishedPicture);
    app().navigation().EndLevel();
}

}  // namespace plimble
