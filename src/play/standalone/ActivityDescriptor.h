#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Navigation.h"
#include "engine/physics/Physics.h"
#include "play/levels/LevelSelectView.h"
#include "play/standalone/ActivityScene.h"

namespace plimble {

/// A level at which the toddler, the gallery and the benchmark open the activity.
struct ShowcaseLevel {
    std::string name;  ///< Of the stop; unique among all the stops.
    std::string pack;
    int level = 1;
};

/// All that the app knows of one standalone activity. It lies in the activity's folder, and start-up hands it to
/// `StandaloneActivities` with one line:
///
///     ActivityDescriptor slidingTiles() {
///         return describe<ActivityShufflePuzzle>({.sceneName = consts::PuzzleSwipeSceneName,
///                                                 .packTypes = {"PuzzleSwipe"},
///                                                 .showcase = {{consts::PuzzleSwipeSceneName, consts::DefaultPackName,
///                                                 2}}});
///     }
///
/// The tests' players and the tour's own stops are kept apart from what ships, under the same scene name.
struct ActivityDescriptor {
    using Maker = std::function<std::unique_ptr<ActivityScene>(App&, SceneParams)>;

    /// Also the start of its levels' scene names, "activityPuzzleLevel3".
    std::string sceneName;
    /// The `pack_type`s of the packs that it plays; each names it in `consts::sceneNameOfPackType`.
    std::vector<std::string> packTypes;
    /// How the level-selection page shows the levels of those packs; none for a pack whose levels are not chosen.
    std::optional<LevelSelectView> levelView;
    /// Scenes of its own, such as a page that chooses a part of a pack before its levels.
    std::map<std::string, Navigation::Maker, std::less<>> pages;
    /// What the physics world is set to while a level runs; the world's defaults for what it does not say.
    PhysicsSettings physics;
    std::vector<ShowcaseLevel> showcase;

    /// `describe` fills these two in.
    Maker make;
    /// Whether the current level can be read, as its scene will read it.
    std::function<bool(App&)> hasLevel;
};

/// Completes a descriptor for the scene class `Activity`, whose level type it takes from `LevelActivity`.
template <std::derived_from<ActivityScene> Activity>
ActivityDescriptor describe(ActivityDescriptor descriptor) {
    descriptor.make = [](App& app, SceneParams params) { return std::make_unique<Activity>(app, std::move(params)); };
    if constexpr (requires { typename Activity::LevelType; }) {
        descriptor.hasLevel = [](App& app) { return readLevel<typename Activity::LevelType>(app).has_value(); };
    }
    return descriptor;
}

/// The standalone activities, a module of the app. Adding one tells the navigation of it and of its pages, and the
/// level-selection page of its view.
class StandaloneActivities {
public:
    explicit StandaloneActivities(App& app) : app_(app) {}

    void add(ActivityDescriptor descriptor);
    /// In the order added.
    const std::deque<ActivityDescriptor>& all() const { return added_; }

private:
    App& app_;
    std::deque<ActivityDescriptor> added_;  ///< Where they stay put, for the scenes that refer to them.
};

}  // namespace plimble
