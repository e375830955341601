#pragma once

#include <optional>
#include <string>

#include "engine/motion/Time.h"

namespace plimble {

class Clock;

/// A stopwatch on the engine's clock that can be paused, and can also count down. A paused stopwatch does not count
/// the pause; a paused countdown keeps its remaining time, while its elapsed time goes on.
class Stopwatch {
public:
    /// Started now; with `seconds` it is also a countdown that ends that many seconds from now.
    explicit Stopwatch(const Clock& clock, std::optional<double> seconds = {});

    Millis getElapsed() const;
    long getElapsedSeconds() const;
    /// Of a countdown; negative after its end.
    Millis getRemaining() const;
    long getRemainingSeconds() const;
    /// False for a plain stopwatch.
    bool isElapsed() const;
    /// Moves a countdown's end later, or makes a plain stopwatch's elapsed time longer.
    void addTime(double seconds);
    bool isPaused() const { return pausedAt_.has_value(); }
    void pause();
    void resume();
    std::string toElapsedString() const { return format(getElapsedSeconds()); }
    /// "99:99" for a plain stopwatch.
    std::string toRemainingString() const;

    /// Minutes and seconds, "01:05"; below one second "00:00". The minutes have no upper bound.
    static std::string format(long seconds);

private:
    Millis now() const;

    const Clock& clock_;
    Millis start_;
    std::optional<Millis> end_;
    std::optional<Millis> pausedAt_;
};

}  // namespace plimble
