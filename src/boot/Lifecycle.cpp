/*
 * Turns signals from the engine, window and device into changes to the app's session, music,
 * navigation and layout. The constructor subscribes to them, and the private handlers do the rest.
 * Suspending writes the time into the shared state, and resuming reads it back to judge how long
 * the app was away. Saving and restarting music do nothing until the database is loaded, so both
 * may be called during startup. A link also travels through the shared state: its page name is
 * stored first and opened a moment later.
 */
#include "boot/Lifecycle.h"

#include <fmt/core.h>

#include "app/Analytics.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/profiles/Character.h"
#include "app/saves/DBManager.h"
#include "app/saves/User.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "engine/widgets/ActivityIndicator.h"
#include "engine/widgets/Alerts.h"
#include "media/Music.h"

namespace plimble {
namespace {

// Writes to stderr in debug mode only, once at construction and again after each resize.
void printScreenMetrics(App& app) {
    const AppState& state = app.state();
    const Screen& screen = app.engine().screen();
    fmt::print(stderr, "Screen {}x{}, ratio {:.3f}, origin {},{}, content to {},{}, scale {:.3f}, suffix '{}'\n",
               screen.pixels.width, screen.pixels.height, app.consts().screenRatio, state.sceneOriginX,
               state.sceneOriginY, state.maxContentFullX, state.maxContentFullY, screen.scale(),
               screen.highResolution() ? "@2x" : "");
}

}  // namespace

// The handlers capture `this`, so the object must stay at its address for as long as the signals
// can reach them.
Lifecycle::Lifecycle(App& app) : app_(app) {
    if (app.state().debug) printScreenMetrics(app);
    Engine& engine = app.engine();
    engine.resized.connect(app, [this] { onResize(); });
    engine.input().keyPressed.connect(app, [this](Key key) { onKey(key); });
    engine.device().suspended.connect(app, [this] { onSuspend(); });
    engine.device().resumed.connect(app, [this] { onResume(); });
    engine.device().urlReceived.connect(app, [this](const std::string& url) { onOpen(url); });
    engine.device().exiting.connect(app, [this] {
        save();
        app_.analytics().logEvent(Events::sessionExit);
    });
}

void Lifecycle::onSuspend() {
    // Taken before anything can return early, since onResume() subtracts it whether or not the
    // game was saved.
    app_.state().tSuspend = app_.engine().clock().unixTime();
    if (app_.dbManager().isLoaded()) app_.character().PauseSession();
    app_.music().stopGameBackground();
    // With an external action under way, the indicator stays up until onResume() hides it, and
    // both the save and the suspend event are skipped.
    if (app_.state().externalActionActive) return app_.engine().activityIndicator().show();
    save();
    app_.analytics().logEvent(Events::sessionSuspend);
}

void Lifecycle::onResume() {
    AppState& state = app_.state();
    // Whole seconds. If the limit were 60 s, an absence of 60 would not count as a new play, but
    // 61 would.
    const std::chrono::seconds away{app_.engine().clock().unixTime() - state.tSuspend};
    // Reads and clears the flag in one step, so it excuses this return only and not the next.
    const bool handedOver = std::exchange(state.externalActionActive, false);
    if (app_.dbManager().isLoaded()) app_.character().ResumeSession();
    // During the splash the user's ids are still unread, and the start itself is about to count as a play.
    if (!handedOver && away > app_.consts().externalTimeDiff && app_.dbManager().isLoaded()) {
        ++app_.user().playCount;
        app_.navigation().initData();
        app_.analytics().logEvent(Events::sessionResume);
    }
    app_.engine().activityIndicator().hide();
    restartMusic();
    // Another app may take a moment to give the sound back.
    app_.after(2s, [this] { restartMusic(); });
}

// Runs twice for each resume, so both calls must bear repeating.
void Lifecycle::restartMusic() {
    if (!app_.dbManager().isLoaded()) return;
    app_.music().checkExtBGMusic();
    app_.music().resumeMusic();
}

void Lifecycle::save() {
    if (!app_.dbManager().isLoaded()) return;
    app_.character().SaveSession();
    app_.dbManager().saveGame();
}

void Lifecycle::takeDeepLink(std::string_view url) {
    const std::string prefix = app_.consts().bundleID + "://";
    if (url.size() > prefix.size() && url.starts_with(prefix))
        app_.state().deepLinkPageName = url.substr(prefix.size());
}

void Lifecycle::onOpen(std::string_view url) {
    takeDeepLink(url);
    if (!app_.state().deepLinkPageName.empty()) app_.after(1s, [this] { app_.navigation().openDeepLinkedPack(); });
}

void Lifecycle::onResize() {
    // State and constants take the new size before the scene is told, so that its handler lays out
    // with current values.
    AppState& state = app_.state();
    const Bounds visible = app_.engine().screen().visible();
    state.setScreen(visible, visible);
    app_.consts().setScreenSize(visible.size());
    if (state.debug) printScreenMetrics(app_);
    if (TrackedScene* scene = app_.navigation().currentScene()) {
        scene->laidOutFor = state.visible();
        scene->onDeviceSizeChange();
    }
}

void Lifecycle::onKey(Key key) {
    Navigation& navigation = app_.navigation();
    const bool blocked = app_.state().popupShowing || app_.engine().alerts().current() || !navigation.currentScene();
    if (key != Key::Back || app_.consts().isApple || blocked) return;

    // Back takes two steps on Android: from another screen it leads to the main one, and only from
    // there does it ask to exit.
    if (navigation.currentSceneName() != navigation.getMainScreenName()) {
        navigation.gotoMainScreen();
    } else if (app_.consts().isAndroid) {
        // A desktop's window has its own way to close, and its Escape key lies within a child's reach.
        app_.engine().device().requestExit();
    }
}

}  // namespace plimble
