#include "engine/motion/Clock.h"

namespace plimble {

std::int64_t Clock::unixTime() const {
    if (!launch_) return std::time(nullptr);
    // Sixty steps of 1000/60 ms can add up to a hair under a second.
    return *launch_ + (away_ + std::chrono::floor<std::chrono::seconds>(now_ + 1us)).count();
}

std::tm Clock::localTime() const {
    const std::time_t time = unixTime();
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

}  // namespace plimble
