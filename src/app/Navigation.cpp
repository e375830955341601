/*
 * Turns scene names into scenes by looking up a maker and handing the scene manager a factory that
 * runs it. Ordinary scenes are registered for good, while a standalone level gets a temporary name
 * from `CreateNewScene`, kept in `levelSceneName_` and dropped when another is named or a
 * different scene is entered. Starting a level runs from `StartGame` through `openCurrentLevel` to
 * `gotoScene`; `LevelUp` joins that path after advancing the child's level. The scene manager's
 * `changed` signal leads back to `setCurrentScene`, which tidies up after each change.
 */
#include "app/Navigation.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/Analytics.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "app/saves/DBManager.h"
#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"

namespace plimble {
namespace {

constexpr Millis kLevelEndFade = 300ms;

}  // namespace

Navigation& App::navigation() { return module<Navigation>(); }

Navigation::Navigation(App& app) : app_(app) {
    // The handler captures this module; the app, which owns the connection, calls `close` in its
    // destructor before it destroys its modules.
    app.engine().scenes().changed.connect(app, [this](const std::string& name) { setCurrentScene(name); });
}

std::vector<std::string> Navigation::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, maker] : scenes_) names.push_back(name);
    return names;
}

// Also null when the current scene is not a `TrackedScene`, in which case `currentSceneName` is
// empty.
TrackedScene* Navigation::currentScene() const { return dynamic_cast<TrackedScene*>(app_.engine().scenes().current()); }

std::string Navigation::currentSceneName() const { return currentScene() ? currentScene()->name() : ""; }

/// The scene manager drops the other scenes, and with them their pre-scene loaders.
void Navigation::setCurrentScene(const std::string& name) {
    if (const auto& loading = app_.state().loading) loading->remove();
    // A level's maker survives entering the level itself, but not entering anything else. After
    // that `returnTo` with the level's name ends at the main screen. With no level named, this
    // erases the empty key, which does nothing.
    if (name != levelSceneName_) scenes_.erase(std::exchange(levelSceneName_, {}));
    TrackedScene* scene = currentScene();
    if (!scene || scene->laidOutFor == app_.state().visible()) return;
    scene->laidOutFor = app_.state().visible();
    // Once it has entered, as it would be for a turn while it is shown.
    scene->after(0ms, [scene] { scene->onDeviceSizeChange(); });
}

// The name must be registered, since the lookup is not checked here; callers test `hasScene`
// first. The maker is copied into the factory, so the factory still works after the name has been
// erased from `scenes_`.
SceneFactory Navigation::factory(std::string_view name, SceneParams params) const {
    return [&app = app_, make = scenes_.find(name)->second, params = std::move(params)] {
        auto scene = make(app, params);
        // Noted when the scene is built, not when it is requested, so that `setCurrentScene` can
        // tell whether the screen has changed in between.
        scene->laidOutFor = app.state().visible();
        return scene;
    };
}

bool Navigation::gotoScene(std::string_view name, SceneParams params, Millis crossFade) {
    if (!hasScene(name)) return false;
    app_.engine().scenes().go(std::string{name}, factory(name, std::move(params)), crossFade);
    return true;
}

void Navigation::returnTo(std::string_view name, SceneParams params) {
    if (!gotoScene(name, std::move(params))) gotoMainScreen();
}

void Navigation::loadScene(std::string_view name, SceneParams params) {
    if (hasScene(name)) app_.engine().scenes().loadAhead(std::string{name}, factory(name, std::move(params)));
}

void Navigation::showOverlay(std::string_view name, const OverlayOptions& options, SceneParams params) {
    if (hasScene(name))
        app_.engine().scenes().showOverlay(std::string{name}, factory(name, std::move(params)), options);
}

std::string Navigation::getMainScreenName() const {
    return app_.state().showOldStyleMain ? consts::MenuScreenName : consts::NewMenuScreenName;
}

// Under the old-style main screen, the new menu serves as the pack browser. So the pair of main
// and packs is `MenuScreenName` and `NewMenuScreenName` in the old style, `NewMenuScreenName` and
// `NewPacksPageName` in the new.
std::string Navigation::getPacksScreenName() const {
    return app_.state().showOldStyleMain ? consts::NewMenuScreenName : consts::NewPacksPageName;
}

std::string Navigation::backTargetFrom(const std::string& fromScene) const {
    if (!fromScene.empty()) return fromScene;
    return app_.state().showPacks ? getPacksScreenName() : getMainScreenName();
}

void Navigation::gotoMainScreen() { gotoScene(getMainScreenName()); }

bool Navigation::StartGame(std::string_view fromScene) {
    AppState& state = app_.state();
    state.isFirstTime = false;
    // The conditional yields a view, possibly onto the temporary that `currentSceneName` returns.
    // That is alive until the assignment has copied it, but a view variable would outlast it.
    state.currentFromScene = fromScene.empty() ? currentSceneName() : fromScene;
    // Comes after `isFirstTime` is cleared, which belongs to the saved settings. The save is made
    // even if no level can then be opened.
    app_.dbManager().saveGame();
    return openCurrentLevel();
}

bool Navigation::openCurrentLevel() {
    const PackData* pack = app_.packManager().GetCurrentPackData();
    if (!pack) return false;
    // `CreateNewScene` returns an empty name when there is no activity, and `gotoScene` then
    // returns false.
    return gotoScene(pack->isStandalone() ? CreateNewScene() : consts::HostSceneName,
                     {.fromScene = app_.state().currentFromScene});
}

std::string Navigation::CreateNewScene(std::string_view module, std::string_view levelSuffix) {
    const auto activity = activities_.find(module.empty() ? pickActivity() : std::string{module});
    if (activity == activities_.end()) return {};

    const std::string suffix =
        levelSuffix.empty() ? "Level" + app_.character().GetLevelID().text : std::string{levelSuffix};
    std::string name = activity->first + suffix;
    // Replaying a level needs a name other than the running scene's. "activityPuzzleLevel3" is
    // followed by "activityPuzzleLevel3_", and the next replay gets the plain name again.
    if (name == currentSceneName()) name += '_';
    scenes_.erase(std::exchange(levelSceneName_, name));
    scenes_[name] = activity->second.make;

    // Raised only after `pickActivity` has used the count, so the first pick of a session sees it
    // before this level is added.
    ++app_.state().activitiesPlayedInSession;
    app_.analytics().logEvent(Events::activityInvoked, {{"name", name}, {"id", suffix}});
    return name;
}

std::string Navigation::pickActivity() const {
    const PackData* pack = app_.packManager().GetCurrentPackData();
    if (!pack) return {};
    const auto named = consts::sceneNameOfPackType(pack->pack_type);
    // A pack type with an activity of its own settles the choice, unless the pack is flex. Other
    // packs take the available activities in turn: with three of them, counts 0, 1, 2 and 3 give
    // the first, second, third and first. The list must not be empty, as its size is the divisor.
    if (named && !pack->isFlex()) return *named;
    const auto inTurn = app_.character().GetAvailableActivities();
    return inTurn[static_cast<std::size_t>(app_.state().activitiesPlayedInSession) % inTurn.size()];
}

void Navigation::EndLevel() {
    if (app_.state().debug) fmt::print(stderr, "EndLevel\n");
    showOverlay(consts::levelEndScreenName, {.fade = kLevelEndFade});
}

void Navigation::LevelUp() {
    if (!currentScene()) return;
    // The timer belongs to the current scene, so leaving that scene cancels the step.
    currentScene()->after(10ms, [this] {
        app_.character().LevelUp();
        skipUnreadableLevels();
        if (!openCurrentLevel()) returnTo(app_.state().currentFromScene);
    });
}

/// A pack may promise more levels than it holds. Each level up to the point where they repeat is tried once.
void Navigation::skipUnreadableLevels() {
    const PackData* pack = app_.packManager().GetCurrentPackData();
    if (!pack || !pack->isStandalone()) return;
    const auto activity = activities_.find(pickActivity());
    if (activity == activities_.end() || !activity->second.hasLevel) return;

    Character& child = app_.character();
    std::vector<LevelIds> tried;
    // If levels 4 and 5 of a promised five cannot be read, both are noted in `tried` and the child
    // lands on level 1. If none can be read, the loop ends when a pair of index and zone comes
    // round again.
    while (!activity->second.hasLevel(app_)) {
        const LevelIds current{child.GetLevelIndex(), child.GetZone()};
        if (std::ranges::find(tried, current) != tried.end()) return;
        tried.push_back(current);
        child.LevelUp();
    }
}

void Navigation::openDeepLinkedPack() {
    // The link is cleared before the lookup, so one that names an unknown pack is forgotten too.
    const std::string name = std::exchange(app_.state().deepLinkPageName, {});
    const PackEntry* pack = app_.packManager().findEntry(name);
    if (!pack) return;
    // The app owns this timer, so a scene change does not cancel it. The section is copied, not
    // read through `pack` later, and the scene to return to is whichever is current when the timer
    // fires.
    app_.after(1ms, [this, name, section = pack->pack_group_new] {
        gotoScene(getPacksScreenName(), {.fromScene = currentSceneName(), .section = section, .pack = name});
    });
}

void Navigation::initData(Callback onDone) {
    // `onDone` follows even when `externalStart` returns early because external connections are
    // not allowed.
    app_.sequence().wait(100ms).call([this] { externalStart(); }).call(std::move(onDone));
}

void Navigation::externalStart() {
    if (!app_.consts().allowExternalConnections) return;
    const AppState& state = app_.state();
    // Must precede `init`, so that the session opens with the server's settings already handed
    // over.
    app_.analytics().updateFromAppServer({.URL = state.analyticsURL,
                                          .key = state.analyticsKey,
                                          .experimentName = state.experimentName,
                                          .experimentValue = state.experimentValue,
                                          .variation = state.variation});
    app_.analytics().init();
}

}  // namespace plimble
