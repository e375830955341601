#include "engine/motion/Scheduler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FetchEarly.h"

namespace plimble {

void Scheduler::add(std::shared_ptr<Job> job) {
    if (engine_.idleMotion()) job->markIdleScenery();
    jobs_.push_back(std::move(job));
}

void Scheduler::advance(Millis step) {
    // A job says in its first line how much more of it, and of what else, advancing reads; so that line comes first.
    constexpr std::size_t kAhead = 16;
    constexpr std::size_t kRestAhead = 8;
    constexpr std::size_t kLine = 64;
    const std::size_t count = jobs_.size();
    std::size_t ended = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) fetchEarly(jobs_[i + kAhead].get(), kLine);
        if (i + kRestAhead < count) {
            const Job& next = *jobs_[i + kRestAhead];
            fetchEarly(reinterpret_cast<const std::byte*>(&next) + kLine,
                       next.ownBytes() - std::min(next.ownBytes(), kLine));
            fetchEarly(next.subject().data(), next.subject().size());
        }
        Job& job = *jobs_[i];
        if (job.running()) {
            const Engine::IdleMotion idle(engine_, job.idleScenery());
            engine_.dispatch([&job, step] { job.advance(step); });
        }
        ended += job.ended() ? 1 : 0;
    }
    // One that another cancelled is seen by the next frame's pass, or by this sweep if any other has ended.
    if (ended > 0) dropEnded();
}

void Scheduler::dropEnded() {
    // What a callback captured may start jobs as it is destroyed, so the list is put in order first.
    std::vector<std::shared_ptr<Job>> ended;
    for (auto& job : jobs_) {
        if (job->ended()) ended.push_back(std::move(job));
    }
    std::erase(jobs_, nullptr);
}

Millis Scheduler::steadyFor() const {
    Millis steady = Millis::max();
    for (const auto& job : jobs_) {
        if (job->running()) steady = std::min(steady, job->steadyFor());
    }
    return steady;
}

int Scheduler::count(Job::Kind kind) const {
    return static_cast<int>(
        std::ranges::count_if(jobs_, [kind](const auto& job) { return !job->ended() && job->kind() == kind; }));
}

}  // namespace plimble
