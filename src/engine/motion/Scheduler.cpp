#include "engine/motion/Scheduler.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FetchEarly.h"

namespace plimble {

void Scheduler::advance(Millis step) {
    // A job's subject is found in the job, so the job is fetched first.
    constexpr std::size_t kAhead = 4;
    constexpr std::size_t kSubjectAhead = 2;
    constexpr std::size_t kBytes = 256;  // A tween's timing and tracks.
    const std::size_t count = jobs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) fetchEarly(jobs_[i + kAhead].get(), kBytes);
        if (i + kSubjectAhead < count) {
            const std::span<const std::byte> subject = jobs_[i + kSubjectAhead]->subject();
            fetchEarly(subject.data(), subject.size());
        }
        Job& job = *jobs_[i];
        if (job.running()) engine_.dispatch([&job, step] { job.advance(step); });
    }
    dropEnded();
}

void Scheduler::dropEnded() {
    // What a callback captured may start jobs as it is destroyed, so the list is put in order first.
    std::vector<std::shared_ptr<Job>> ended;
    for (auto& job : jobs_) {
        if (job->ended()) ended.push_back(std::move(job));
    }
    std::erase(jobs_, nullptr);
}

int Scheduler::count(Job::Kind kind) const {
    return static_cast<int>(
        std::ranges::count_if(jobs_, [kind](const auto& job) { return !job->ended() && job->kind() == kind; }));
}

}  // namespace plimble
