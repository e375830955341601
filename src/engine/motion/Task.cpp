/*
 * Each operation first locks the weak pointer, so on a job that is gone it does nothing, or
 * returns false or an empty tag.
 */
#include "engine/motion/Task.h"

namespace plimble {

bool Task::active() const {
    const auto job = job_.lock();
    return job && !job->ended();
}

std::string_view Task::tag() const {
    const auto job = job_.lock();
    return job ? job->tag() : std::string_view{};
}

void Task::cancel() const {
    if (const auto job = job_.lock()) job->end();
}

void Task::pause() const {
    if (const auto job = job_.lock()) job->setPaused(true);
}

void Task::resume() const {
    if (const auto job = job_.lock()) job->setPaused(false);
}

}  // namespace plimble
