#pragma once

#include "engine/display/Group.h"
#include "play/mascot/Player.h"

namespace plimble {

/// The game that ends a count: the mascot runs to and fro, jumps when it is tapped, and floats away once it has caught
/// every balloon. It holds the mascot and the walls, and lies at the origin of its parent.
class ActivityZuboSubGame : public Group {
public:
    ActivityZuboSubGame() = default;
    /// `onDone` is called when the mascot has floated off the screen, `onTapped` at each tap on it while it runs.
    ActivityZuboSubGame(Group& parent, Callback onDone, Callback onTapped = {});

    void activate(int balloonsToCatch);
    /// The mascot is running for the balloons, and waits for taps to jump.
    bool running() const { return active_ && !finished_; }
    /// Ends the game wherever it has got to. The mascot waits at home, where a tap only makes it hop.
    void deactivate();

    const Ref<PlayerInstance>& mascot() const { return mascot_; }

private:
    void addWalls();
    void step();
    void run();
    void halt();
    void carryBalloons();

    Callback onDone_, onTapped_;
    Ref<PlayerInstance> mascot_;
    Vec2 home_;
    Task hop_;
    int balloonsToCatch_ = 0;
    bool active_ = false;
    bool finished_ = false;
};

}  // namespace plimble
