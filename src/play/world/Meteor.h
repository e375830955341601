#pragma once

#include "engine/display/Group.h"
#include "engine/display/Image.h"

namespace plimble {

/// A burning rock, placed by its head. A tap sends it off the screen, and it bursts when it touches a "floor".
class Meteor : public Image {
public:
    enum class From { UpLeft, UpRight, Right };

    Meteor() = default;
    Meteor(Group& parent, Vec2 position, From from);
    /// Near the top of the screen, coming from any side.
    static Ref<Meteor> Create(const Ref<Group>& parent);

    /// The way that a game should move it, in units a frame.
    Vec2 course() const;
    void onHitGround();

private:
    void flyOff();

    From from_ = From::UpLeft;
    bool landed_ = false;
};

}  // namespace plimble
