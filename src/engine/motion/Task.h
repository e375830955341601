#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/motion/Time.h"

namespace plimble {

/// The name of a kind of tween, for `Owner::cancelTagged`. Jobs keep it as a view, so it is made from a literal
/// alone, which lasts as long as the program: a name that is put together at run time does not compile.
class Tag {
public:
    constexpr Tag() = default;
    template <std::size_t Size>
    consteval Tag(const char (&literal)[Size]) : name_(literal, Size - 1) {}

    constexpr operator std::string_view() const { return name_; }

private:
    std::string_view name_;
};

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
    /// For how long its frames would change nothing, so that they may wait and be run together: none by default.
    virtual Millis steadyFor() const { return {}; }
    /// Whether what it moves is idle scenery, which looks the same shown less often: it was started within an
    /// `Engine::IdleMotion` or by another such job, or it goes on for ever by itself.
    virtual bool idleScenery() const { return idleScenery_; }
    void markIdleScenery() { idleScenery_ = true; }

    Kind kind() const { return kind_; }
    std::string_view tag() const { return tag_; }
    bool running() const { return !ended_ && !paused_; }
    bool ended() const { return ended_; }
    void setPaused(bool paused) { paused_ = paused; }
    void end() { ended_ = true; }
    /// What advancing reads, for the scheduler to fetch early: so many bytes of the job, from its start, and the
    /// memory of its subject. Both are told within the job's first 64 bytes, which the scheduler fetches first.
    std::size_t ownBytes() const { return ownBytes_; }
    std::span<const std::byte> subject() const { return subject_; }

protected:
    void setOwnBytes(std::size_t bytes) { ownBytes_ = static_cast<std::uint32_t>(bytes); }
    void setSubject(std::span<const std::byte> subject) { subject_ = subject; }

private:
    static constexpr std::uint32_t kUsualBytes = 256;  ///< For a job that does not say.

    Kind kind_;
    bool paused_ = false;
    bool ended_ = false;
    bool idleScenery_ = false;
    std::uint32_t ownBytes_ = kUsualBytes;
    std::span<const std::byte> subject_;
    std::string_view tag_;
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
