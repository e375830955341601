#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "engine/motion/Time.h"

namespace plimble {

/// Something that goes on until it finishes or is cancelled: a timer, a tween, a connection to a signal.
class Job {
public:
    enum class Kind { Timer, Tween, Listener };

    explicit Job(Kind kind, std::string_view tag = {}) : kind_(kind), tag_(tag) {}
    virtual ~Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    /// One frame has passed. Called only for a job that was handed to the scheduler, and only while it runs.
    virtual void advance(Millis /*step*/) {}

    Kind kind() const { return kind_; }
    std::string_view tag() const { return tag_; }
    bool running() const { return !ended_ && !paused_; }
    bool ended() const { return ended_; }
    void setPaused(bool paused) { paused_ = paused; }
    void end() { ended_ = true; }
    /// What advancing reads most, outside the job itself, for the scheduler to fetch early.
    std::span<const std::byte> subject() const { return subject_; }

protected:
    void setSubject(const void* start, std::size_t bytes) { subject_ = {static_cast<const std::byte*>(start), bytes}; }

private:
    Kind kind_;
    bool paused_ = false;
    bool ended_ = false;
    std::string_view tag_;
    std::span<const std::byte> subject_;
};

/// A handle to a job. Every operation is safe on an empty or finished one, and from inside any callback. Dropping the
/// handle does not cancel the job: that is for its owner.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    /// Running or paused.
    bool active() const;
    std::string_view tag() const;
    void cancel() const;
    void pause() const;
    void resume() const;

private:
    std::weak_ptr<Job> job_;
};

}  // namespace plimble
