/*
 * Measures time as differences between moments of one clock, holding no count of its own. While
 * pausedAt_ is set it stands in for the current moment, so readings freeze; resume() then moves
 * one moment by the pause's length. The clock is held by reference and must outlive the stopwatch.
 */
#include "activities/words/lib/Stopwatch.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/motion/Clock.h"

namespace plimble {

Stopwatch::Stopwatch(const Clock& clock, std::optional<double> seconds) : clock_(clock), start_(clock.now()) {
    if (seconds) end_ = start_ + Millis{*seconds * 1000};
}

Millis Stopwatch::now() const { return clock_.now(); }

Millis Stopwatch::getElapsed() const { return pausedAt_.value_or(now()) - start_; }

long Stopwatch::getElapsedSeconds() const { return static_cast<long>(std::floor(getElapsed().count() / 1000)); }

Millis Stopwatch::getRemaining() const {
    if (!end_) return {};
    return *end_ - pausedAt_.value_or(now());
}

// Rounds down, so 900 ms left gives 0 and 500 ms past the end gives -1.
long Stopwatch::getRemainingSeconds() const { return static_cast<long>(std::floor(getRemaining().count() / 1000)); }

bool Stopwatch::isElapsed() const { return end_ && getRemaining() <= Millis{}; }

void Stopwatch::addTime(double seconds) {
    const Millis more{seconds * 1000};
    if (end_) {
        *end_ += more;
    } else {
        start_ -= more;
    }
}

void Stopwatch::pause() {
    // A second pause() keeps the first moment; otherwise the time between them would count as
    // running.
    if (!pausedAt_) pausedAt_ = now();
}

void Stopwatch::resume() {
    if (!pausedAt_) return;
    const Millis pause = now() - *pausedAt_;
    if (end_) {
        *end_ += pause;
    } else {
        start_ += pause;
    }
    pausedAt_.reset();
}

std::string Stopwatch::toRemainingString() const { return end_ ? format(getRemainingSeconds()) : "99:99"; }

std::string Stopwatch::format(long seconds) {
    constexpr long kMinute = 60;
    if (seconds < 1) return "00:00";
    return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

}  // namespace plimble
