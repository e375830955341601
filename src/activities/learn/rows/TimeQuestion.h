#pragma once

#include <cstddef>
#include <vector>

namespace plimble {

class Random;

/// A whole or a half hour.
struct ClockTime {
    int hour = 12;  ///< From 1 to 12.
    int minutes = 0;

    // In degrees, clockwise from twelve.
    double hourHand() const { return (hour + minutes / 60.0) * 30; }
    double minuteHand() const { return minutes * 6; }

    bool operator==(const ClockTime&) const = default;
};

/// Four different times, of which one is asked for.
struct TimeQuestion {
    enum class Kind {
        WhatIsTheTime,    ///< One clock, and the times in writing.
        WhichClockShows,  ///< The time in words, and four clocks.
    };

    Kind kind = Kind::WhatIsTheTime;
    std::vector<ClockTime> times;
    std::size_t answer = 0;
    bool hasHalfHours = false;

    const ClockTime& target() const { return times[answer]; }
};

TimeQuestion drawTimeQuestion(Random& random, int level);

}  // namespace plimble
