#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/Ref.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Task.h"
#include "engine/motion/Tween.h"

namespace plimble {

class Engine;

/// Everything that calls back later is started through an owner, and never calls back after the owner has cancelled it
/// or is gone. A scene is an owner, until it is left; a display object is one, until it is removed; and any class can
/// have one as a member or a base.
class Owner {
public:
    explicit Owner(Engine& engine) : engine_(&engine) {}
    /// A part of `parent`: cancelled, paused and resumed with it, or alone.
    explicit Owner(Owner& parent);
    virtual ~Owner();
    Owner& operator=(const Owner&) = delete;

    Engine& engine() const { return *engine_; }

    Task after(Millis delay, Callback action) { return every(delay, std::move(action), 1); }
    /// At most once a frame.
    Task every(Millis interval, Callback action, int times = kForever);
    Task eachFrame(Callback action) { return every(0ms, std::move(action)); }
    /// Also ends when `target` is removed.
    Task tween(const Ref<>& target, Tween tween);
    Task animate(Animation animation);
    Sequence sequence();

    /// Wraps a callback that is handed to something longer-lived: it does nothing once `cancelAll` has run.
    template <class Function>
    auto guard(Function function) {
        return [token = token(), function = std::move(function)](auto&&... arguments) mutable {
            if (!token.expired()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Ends all that was started so far. The owner can start new things afterwards.
    void cancelAll();
    void cancelTagged(std::string_view tag);
    /// What is started after a pause runs as usual.
    void pauseAll();
    void resumeAll();

    /// Has the scheduler advance a job of the caller's own kind.
    Task start(std::shared_ptr<Job> job);
    /// Takes charge of a job that something else keeps and drives.
    Task adopt(const std::shared_ptr<Job>& job);

    /// Cancels everything for good: what is started from now on ends at once.
    void close();
    bool closed() const { return closed_; }

protected:
    /// Closed from the start, with no engine.
    Owner() : closed_(true) {}

private:
    std::weak_ptr<void> token();
    template <class Visit>
    void forEachTask(const Visit& visit) const;

    // Every change to a display object reads the first two.
    Engine* engine_ = nullptr;
    bool closed_ = false;
    Owner* whole_ = nullptr;
    std::vector<Owner*> parts_;
    std::vector<Task> tasks_;
    std::shared_ptr<void> token_;
};

}  // namespace plimble
