#pragma once

#include <memory>
#include <vector>

#include "engine/motion/Task.h"

namespace plimble {

class Engine;

/// Compares a sum of frame times with a duration, forgiving the rounding in the sum.
constexpr bool hasReached(Millis elapsed, Millis duration) { return elapsed + 1ns >= duration; }

/// Advances every timer and tween once a frame, in the order of their starting. Jobs come to it through an `Owner`.
class Scheduler {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}

    /// The job first advances in the next frame.
    void add(std::shared_ptr<Job> job);
    void advance(Millis step);
    int count(Job::Kind kind) const;
    /// The least of the running jobs'; for ever when none runs.
    Millis steadyFor() const;

private:
    void dropEnded();

    Engine& engine_;
    std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace plimble
