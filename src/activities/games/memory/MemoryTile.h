#pragma once

#include "activities/games/memory/MemoryBoard.h"
#include "engine/display/Group.h"

namespace plimble {

struct Symbols;

/// A tile that turns over. It starts face down.
class MemoryTile : public Group {
public:
    static constexpr Millis kTurnTime = 500ms;

    MemoryTile() = default;
    MemoryTile(Group& parent, Face face, const Symbols& symbols, double scale);

    const Face& face() const { return face_; }
    /// Or turning up.
    bool faceUp() const { return faceUp_; }

    /// Add to the sequence to go on when it has turned.
    Sequence turn();

    /// Set by the game while the tile turns, waits to be turned back, or has been matched.
    bool isBeingFlipped = false;

private:
    Face face_;
    Ref<> back_;
    Ref<Group> front_;
    bool faceUp_ = false;
};

}  // namespace plimble
