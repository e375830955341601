#pragma once

#include <optional>
#include <string>

#include "engine/Random.h"
#include "engine/display/Geometry.h"

namespace plimble {

class Driver;

/// Plays as the youngest do: at random, with both hands, and while a parent turns the device round or takes a call.
class Toddler {
public:
    Toddler(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    /// Does so many things, then finds the way back to the main screen by touch. Returns what went wrong, if anything:
    /// an unhandled error, a missing resource, or a screen with no way out.
    std::optional<std::string> play(int events);

private:
    void doSomething();
    void useAnotherFinger();
    void interrupt();
    Vec2 somewhere();
    /// The middle of something that listens, or with `anywhereOnIt` any point of it.
    Vec2 somethingInviting(bool anywhereOnIt = false);
    bool findTheWayHome();
    std::optional<Vec2> wayOut() const;
    std::optional<std::string> fault() const;

    Driver& driver_;
    Random random_;
};

}  // namespace plimble
