#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/consts/Enums.h"
#include "engine/scenes/Scene.h"

namespace plimble {

/// What a scene can be told by whoever opens it. Each reads the few fields that concern it.
struct SceneParams {
    std::string fromScene;  ///< Where its back button leads; empty for the scene's own default.
    std::string section;    ///< The pack browser's section.
    std::string pack;       ///< A pack that the browser opens for the child.
    std::string type;       ///< "Learn" or "Games": which activities the chooser shows.
    int starCount = 0;      ///< With the next two, a finished test's totals.
    int qCount = 0;
    int correctCount = 0;
    std::optional<LevelEndActivity> fromActivityId;  ///< The reward game that the sticker book opens with.
    std::optional<int> pageIndex;  ///< The page of the user's story to show, from 1; a story pack's is its level.
    bool isEditMode = false;       ///< The user's creation is opened to be changed, or was being changed.
};

/// The base of every screen and overlay of the app. Its timers and tweens are those that it owns; beyond them it
/// keeps the few things that the toolkit and the navigation need of any scene.
class TrackedScene : public Scene {
public:
    TrackedScene(App& app, SceneParams params) : Scene(app.engine()), app_(app), params_(std::move(params)) {}

    App& app() const { return app_; }
    const SceneParams& params() const { return params_; }

    /// The screen metrics have changed.
    virtual void onDeviceSizeChange() {}
    /// The visible area that the scene was built for, or last laid out again for. A scene loaded ahead is laid out
    /// again when it is shown on a screen that has turned since.
    Bounds laidOutFor;

    // Kept here by the toolkit and the effects.
    std::vector<Ref<>> animatedTexts;
    std::vector<Ref<>> emitters;
    Ref<> leftCurtain, rightCurtain;
    Ref<Group> preLoader;
    bool isNotifying = false;
    /// A hold-gated button is being held (`show`) or has been let go. Null in a scene without a hold overlay.
    std::function<void(bool show, const Ref<>& button)> showOverlay;

private:
    App& app_;
    SceneParams params_;
};

/// An activity that is a scene of its own: each of its levels is a new one. It ends its level with `EndLevel`.
class StandaloneActivity : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

    /// The finished picture, if any, which the level end enlarges to fill the screen.
    Ref<> levelEndImage;
};

}  // namespace plimble
