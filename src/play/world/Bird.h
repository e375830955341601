#pragma once

#include "engine/display/Group.h"
#include "play/mascot/Player.h"

namespace plimble {

/// It flaps on the spot, and dodges when it is tapped or when the mascot runs into it.
class Bird : public Sprite, public Pickup {
public:
    /// The way that a game should move it, in units a frame.
    static constexpr Vec2 kCourse{-1, 0};

    Bird() = default;
    Bird(Group& parent, Vec2 home);
    /// Somewhere in the sky.
    static Ref<Bird> Create(const Ref<Group>& parent);

    void Hit();
    void meet(PlayerInstance& player) override;

private:
    void moveToNextPerch();
    void glideTo(Vec2 place);

    Vec2 home_;
    double offset_ = 0;
    std::size_t perch_ = 0;
    Task glide_;
};

}  // namespace plimble
