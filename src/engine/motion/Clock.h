#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

#include "engine/motion/Time.h"

namespace plimble {

/// The one source of time. The engine moves it on by a fixed step each frame.
class Clock {
public:
    /// With a `launch` time the calendar is virtual too: it runs from there with the frames, not with the wall clock.
    explicit Clock(std::optional<std::time_t> launch) : launch_(launch) {}

    /// The running time since launch.
    Millis now() const { return now_; }
    Millis frameTime() const { return Millis{1000.0 / framesPerSecond_}; }
    void setFramesPerSecond(int rate) { framesPerSecond_ = rate; }

    /// Whole seconds since 1970.
    std::int64_t unixTime() const;
    std::tm localTime() const;

    void tick() { now_ += frameTime(); }
    /// Moves a virtual calendar on while no frames run.
    void skip(std::chrono::seconds away) { away_ += away; }

private:
    std::optional<std::time_t> launch_;
    Millis now_{};
    std::chrono::seconds away_{};
    int framesPerSecond_ = 60;
};

}  // namespace plimble
