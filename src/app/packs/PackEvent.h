#pragma once

#include <cstdint>

namespace plimble {

/// News of a pack's download. Each part of its archive begins, progresses and ends; `Unpacked` comes once, after the
/// last part or after one that could not be unpacked. The pack's status is already up to date.
struct PackEvent {
    enum class Phase { Began, Progress, Ended, Unpacked };

    Phase phase = Phase::Began;
    std::int64_t bytesTransferred = 0;
    std::int64_t bytesEstimated = 0;  ///< Of this part; 0 when the server does not say.
    int status = 0;                   ///< The server's.
    bool isError = false;             ///< The download is over, and the pack is back at `Preview`.

    bool completed() const { return phase == Phase::Unpacked && !isError; }
};

}  // namespace plimble
