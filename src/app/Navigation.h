#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/TrackedScene.h"

namespace plimble {

struct OverlayOptions;

/// Moves between screens by name and starts levels. It knows no screen: start-up tells it how each is made.
class Navigation {
public:
    using Maker = std::function<std::unique_ptr<TrackedScene>(App&, SceneParams)>;

    explicit Navigation(App& app);

    /// Whether an activity's current level can be read, as its scene will read it.
    using LevelCheck = std::function<bool(App&)>;

    template <class Screen>
    void addScene(std::string_view name) {
        addScene(name, maker<Screen>());
    }
    void addScene(std::string_view name, Maker make) { scenes_[std::string{name}] = std::move(make); }
    /// Under its module name, such as "activityPuzzle".
    template <std::derived_from<StandaloneActivity> Activity>
    void addActivity(std::string_view name) {
        addActivity(name, maker<Activity>());
    }
    /// Without a check, every level is taken to be there.
    void addActivity(std::string_view name, Maker make, LevelCheck hasLevel = {}) {
        activities_[std::string{name}] = {std::move(make), std::move(hasLevel)};
    }
    bool hasScene(std::string_view name) const { return scenes_.contains(name); }
    bool hasActivity(std::string_view name) const { return activities_.contains(name); }
    std::vector<std::string> sceneNames() const;

    /// Null until the first scene.
    TrackedScene* currentScene() const;
    std::string currentSceneName() const;

    /// False, and nothing changes, when no scene has that name.
    bool gotoScene(std::string_view name, SceneParams params = {}, Millis crossFade = {});
    /// For a back button: the named scene, or the main screen when that scene no longer exists.
    void returnTo(std::string_view name, SceneParams params = {});
    /// Builds a scene ahead of a `gotoScene` to it, whose parameters are then ignored.
    void loadScene(std::string_view name, SceneParams params = {});
    void showOverlay(std::string_view name, const OverlayOptions& options, SceneParams params = {});

    std::string getMainScreenName() const;
    std::string getPacksScreenName() const;
    /// Where a page or activity goes back to: the scene that opened it, else the pack browser while packs are
    /// shown, else the main screen.
    std::string backTargetFrom(const std::string& fromScene) const;
    void gotoMainScreen();

    /// Saves, and opens the current level of the current pack. The level will return to `fromScene`, by default the
    /// current scene. False, and the scene stays, when there is no activity for the pack.
    bool StartGame(std::string_view fromScene = {});
    /// Opens the current level as `StartGame` does, with no saving and the same scene to return to.
    bool openCurrentLevel();
    /// Names a scene for one level of an activity, to be opened with `gotoScene`; it exists until the next is named or
    /// another scene is entered. Both arguments default to the current level's. Empty when there is no such activity.
    std::string CreateNewScene(std::string_view module = {}, std::string_view levelSuffix = {});
    /// Shows the level end over the running activity.
    void EndLevel();
    /// Goes on to the next level in a moment, unless the scene is left first. Past the last level that the activity can
    /// read comes the first again.
    void LevelUp();

    /// Opens the pack that the pending deep link names, if it is in the catalogue, and forgets the link.
    void openDeepLinkedPack();
    /// The start-up work that waits for the main screen: the external start, then `onDone`.
    void initData(Callback onDone = {});
    /// Hands the analytics client its server settings and starts it.
    void externalStart();

private:
    using Makers = std::map<std::string, Maker, std::less<>>;
    struct Activity {
        Maker make;
        LevelCheck hasLevel;
    };

    template <class Screen>
    static Maker maker() {
        return [](App& app, SceneParams params) { return std::make_unique<Screen>(app, std::move(params)); };
    }

    void setCurrentScene(const std::string& name);
    std::function<std::unique_ptr<Scene>()> factory(std::string_view name, SceneParams params) const;
    std::string pickActivity() const;
    void skipUnreadableLevels();

    App& app_;
    Makers scenes_;
    std::map<std::string, Activity, std::less<>> activities_;
    std::string levelSceneName_;
};

}  // namespace plimble
