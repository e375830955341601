/*
 * Runs the park as the main screen: it builds the landscape, the attractions and a corner button,
 * and sends each chosen section on its way. At the start of a run enter puts the intro before it,
 * and the labels wait until the curtains begin to open. On later visits labels and music come at
 * once. The particle effect is begun in enter and ended in exit, so the two must stay paired.
 */
#include "home/main/ParkScreen.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "engine/Engine.h"
#include "engine/motion/Clock.h"
#include "media/EmitterEffects.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "toolkit/Antics.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/HoldOverlay.h"

namespace plimble {

void ParkScreen::create() {
    addScenery();
    park_ = bgLayer_->add<FunPark>([this](const std::string& section) { visit(section); });
    addCornerButton();
    app().emitterEffects().showBGEffect(ambientEffect(), bgLayer_, *this);
    utils::addScenePurchaseOverlay(*this, view());
    // Only a listener has a picture that an earlier run fetched taken up.
    app().packManager().getDailyGame(*this, [](const DailyData&) {});
}

void ParkScreen::enter() {
    app().particleEffect().Begin();
    const auto addLabels = [this] { park_->addLabels(*this); };
    // Reads and clears the flag in one step, so the intro plays at most once in a run.
    if (std::exchange(app().state().appStart, false)) {
        const auto followLink = [this] { app().navigation().openDeepLinkedPack(); };
        intro_.emplace(*this, fgLayer_, Intro::Cues{.onOpening = addLabels, .onOpened = followLink});
    } else {
        addLabels();
        // The intro starts this music itself when it bows out, so only this branch needs to.
        app().music().playMenuBackground();
    }
}

void ParkScreen::exit() { app().particleEffect().End(); }

void ParkScreen::onDeviceSizeChange() {
    placeTitle();
    park_->arrange();
    // The intro is kept after it has ended, but then ignores the call.
    if (intro_) intro_->fitScreen();
}

void ParkScreen::addCornerButton() {
    const bool leadsHome = app().state().showOldStyleMain;
    const double scale = app().consts().isIPad ? 0.51 : 0.6;
    const Callback goHome = [this] { goBackTo(consts::MenuScreenName); };
    const Callback goToParents = [this] { leaveFor(consts::parentsScreenName, "parents"); };
    // The same corner leads home when the old main screen is in use, and to the parents' area
    // otherwise; only the latter is gated.
    const auto corner =
        ui::newRoundImageButton(app(), bgLayer_, leadsHome ? "homeIcon" : "settings", leadsHome ? goHome : goToParents,
                                {.scale = scale, .overlayScale = scale + 0.05, .gated = !leadsHome, .id = "parents"});
    utils::keepInBackCorner(app(), corner);
    utils::bloom(*this, corner->skin(), {.count = kForever});
}

std::string ParkScreen::ambientEffect() const {
    const AppState& state = app().state();
    // tm_yday counts from 0, so 1 February is 31 + 1 = 32. Both ends of the season are included,
    // and its start must not lie after its end.
    const int today = engine().clock().localTime().tm_yday + 1;
    const bool inSeason = !state.theme.empty() && today >= state.themeStartDay && today <= state.themeEndDay;
    return inSeason ? state.theme : "firefly";
}

void ParkScreen::visit(const std::string& section) {
    // The daily picture is no screen of the catalogue, so it goes through playDaily, which does
    // nothing until the picture is ready.
    if (section == FunPark::kDaily) return playDaily(section);
    if (section == FunPark::kStickers) {
        leaveFor(consts::MyStickersScreenName, section, {.section = section});
    } else {
        leaveFor(consts::NewPacksPageName, soundNameOf(section), {.section = section});
    }
}

}  // namespace plimble
