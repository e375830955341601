#pragma once

#include <string>

#include "app/TrackedScene.h"

namespace plimble {

/// The frame of one level of a standalone activity: the back button, the hold overlay, the particles' clock, the music
/// and the shared run flags. An activity draws its level in `build`, sets it going in `begin` and calls `endLevel`.
class ActivityScene : public StandaloneActivity {
public:
    using StandaloneActivity::StandaloneActivity;

    /// False while the app is paused, and once the level end shows.
    bool takesTouches() const;

protected:
    /// Draws the level. False when its picture or its data is missing or broken: the back button still comes, and
    /// `begin` does not.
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

    Ref<> backControl_;
    bool playable_ = false;
};

}  // namespace plimble
