#pragma once

#include "play/mascot/Player.h"
#include "play/world/HudHeader.h"

namespace plimble {

struct HudCounts {
    int coins = 0;
    int life = 0;
    int steps = 0;
    int strength = 0;
};

/// The controls of a running game: the header, the warp-speed banner, the pause splash, and the steering of the mascot
/// by touch or by tilt. Its parent must lie at the origin.
class Hud : public Group {
public:
    Hud() = default;
    Hud(Group& parent, Ref<PlayerInstance> pivotPlayer);

    /// For the counts and the strength.
    HudHeader& header() const { return *header_; }

    void OnEnterScene(const HudCounts& counts);
    void OnExitScene();
    void Show(bool shown);
    void ShowWarpSpeed(bool shown);
    void ClearLevelAssets() { header_->clearLevelAssets(); }

    /// These two stop and start the steering. It is off at first.
    void Pause();
    void Resume();
    /// Stops the game under the splash, or lets it go on.
    void InGamePause(bool paused);
    /// What the pause and resume buttons do. It leaves a game alone that something else has paused.
    void togglePause();

private:
    void addSplash();
    void steerByTouch();
    void steerByTilt();

    Ref<PlayerInstance> player_;
    Ref<> pad_;  ///< Hears the steering touches, all over the screen.
    Ref<HudHeader> header_;
    Ref<> banner_;
    Ref<Group> splash_;
    Task bannerFade_;
    Task tilt_;
};

}  // namespace plimble
