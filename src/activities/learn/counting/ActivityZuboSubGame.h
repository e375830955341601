#pragma once

#include "engine/display/Group.h"
#include "play/mascot/Player.h"

namespace plimble {

/// The game that ends a count: the mascot runs to and fro, jumps when it is tapped, and floats away once it has caught
/// every balloon. It holds the mascot and the walls, and lies at the origin of its parent.
class ActivityZuboSubGame : public Group {
public:
    ActivityZuboSubGame() = default;
    /// `onDone` is called when the mascot has floated off the screen.
    ActivityZuboSubGame(Group& parent, Callback onDone);

    void activate(int balloonsToCatch);
    /// Ends the game wherever it has got to. The mascot waits at home, where a tap only makes it hop.
    void deactivate();

    const Ref<PlayerInstance>& mascot() const { return mascot_; }

private:
    void addWalls();
    void step();
    void run();
    void halt();
    void carryBalloons();

    Callback onDone_;
    Ref<PlayerInstance> mascot_;
    Vec2 home_;
    Task hop_;
    int balloonsToCatch_ = 0;
    bool finished_ = false;
};

}  // namespace plimble
