#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "app/TrackedScene.h"
#include "play/standalone/ActivityLevel.h"

namespace plimble {

struct ActivityDescriptor;

/// The frame of one level of a standalone activity: the back button, the hold overlay, the particles' clock, the music
/// and the shared run flags. An activity draws its level in `build`, sets it going in `begin` and calls `endLevel`.
/// Most derive from `LevelActivity`, which hands them their level already read.
class ActivityScene : public StandaloneActivity {
public:
    using StandaloneActivity::StandaloneActivity;

    /// False while the app is paused, and once the level end shows.
    bool takesTouches() const;

    /// The scene name of the activity, without the level: "activityPuzzle". Empty for one made without a descriptor.
    std::string activityName() const;
    /// The descriptor's, or the world's defaults.
    PhysicsSettings physicsSettings() const override;

    /// For `StandaloneActivities`, which makes the scene.
    void describeAs(const ActivityDescriptor& descriptor) { descriptor_ = &descriptor; }

protected:
    /// Draws the level. False when its picture or its data is missing or broken: then the scene holds nothing but its
    /// back button, and `begin` does not come.
    virtual bool build() = 0;
    virtual void begin() {}
    /// The scene is being left. Its timers and tweens end by themselves.
    virtual void stop() {}

    /// The back button, which leads to where the first level was chosen.
    virtual Ref<> addBackControl();
    /// The game music.
    virtual void startMusic();

    /// A group above all that has been drawn so far.
    Ref<Group> addLayer(std::string id);
    const Ref<>& backControl() const { return backControl_; }
    /// Shows the level end, which enlarges the finished picture, if there is one.
    void endLevel(Ref<> finishedPicture = {});

private:
    void create() final;
    void enter() final;
    void exit() final;

    const ActivityDescriptor* descriptor_ = nullptr;
    Ref<> backControl_;
    bool playable_ = false;
};

/// A standalone activity whose level is a `Level`, read as `readLevel` tells before anything is drawn. A level that
/// is missing or does not decode leaves the scene with its back button alone, and `build` does not come. `Base` is
/// the frame or a kind of activity derived from it.
template <class Level, std::derived_from<ActivityScene> Base = ActivityScene>
class LevelActivity : public Base {
public:
    using LevelType = Level;
    using Base::Base;

protected:
    virtual bool build(const Level& level) = 0;

private:
    bool build() final {
        const std::optional<Level> level = readLevel<Level>(this->app());
        return level && build(*level);
    }
};

}  // namespace plimble
