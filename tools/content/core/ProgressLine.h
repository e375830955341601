#pragma once

#include <chrono>

#include "content/core/Build.h"

namespace plimble::content {

/// Shows a build's progress: one line rewritten in place on a terminal, a line every few seconds in a log.
class ProgressLine {
public:
    void operator()(const Job& job, int made, int toMake);

    /// Prints the errors and a summary.
    void finish(const BuildResult& result) const;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
    Clock::time_point lastLogged_ = start_;
};

}  // namespace plimble::content
