#pragma once

#include "engine/display/Geometry.h"
#include "engine/motion/Time.h"

namespace plimble {

class Random;

/// How long the bow takes to turn before it shoots.
inline constexpr Millis kAimTime = 300ms;

/// An arrow's flight.
struct Shot {
    double rotation = 0;  ///< Clockwise from straight up.
    double distance = 0;
    Millis time{};

    Vec2 travel() const { return Vec2{0, -distance}.rotated(rotation); }
};

/// At where the target will be when the arrow arrives, if it flies straight on.
Shot aimAhead(Vec2 bow, Vec2 target, Vec2 targetVelocity);
/// Off to one side, and twice as far.
Shot spoiled(Shot shot, Random& random);

}  // namespace plimble
