#pragma once

#include <string>

#include "engine/display/Group.h"
#include "engine/display/Image.h"

namespace plimble {

class ActivityScene;

/// Where a piece belongs.
struct PieceTarget {
    Vec2 position;  ///< On the screen.
    Vec2 scale{1, 1};
    Ref<> silhouette;   ///< Its own, if it has one: it shows from when the piece is offered.
    std::string sound;  ///< For when it is in place; empty for the usual one.
};

/// A piece of a jigsaw. It is unseen until it is offered, and then waits, shrunk, in its slot. Let go near its target
/// it snaps there; anywhere else it floats back.
class PuzzlePiece : public Group {
public:
    /// Takes `picture` in.
    PuzzlePiece(Group& parent, const Ref<Image>& picture, PieceTarget target);

    const PieceTarget& target() const { return target_; }
    /// `slot` is in its parent's coordinates.
    void offer(const ActivityScene& scene, Vec2 slot, Callback onSnapped);

private:
    void pickUp(const Touch& touch);
    void follow(const Touch& touch);
    void letGo();
    Vec2 poolScale() const;

    PieceTarget target_;
    Size fullSize_;
    Vec2 slot_;
    Callback onSnapped_;
    Ref<> shadow_;
    Task reach_;
    bool inTransition_ = true;  ///< Not at rest in its slot.
};

}  // namespace plimble
