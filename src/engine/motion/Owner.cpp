/*
 * Keeps weak handles to the jobs started or adopted through an owner, so that they can be ended,
 * paused or resumed together, those of its parts included. The scheduler, or whatever else drives
 * a job, has to keep it alive. Ending a job only sets a flag in it. Closing is final: a job that
 * comes later is ended as it is adopted.
 */
#include "engine/motion/Owner.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/display/Node.h"
#include "engine/motion/Scheduler.h"
#include "engine/motion/TweenJob.h"

namespace plimble {
namespace {

class TimerJob final : public Job {
public:
    TimerJob(Millis interval, Callback action, int times)
        : Job(Kind::Timer), interval_(interval), action_(std::move(action)), timesLeft_(times) {
        if (times == 0 || !action_) end();
    }

    void advance(Millis step) override {
        elapsed_ += step;
        if (!hasReached(elapsed_, interval_)) return;
        // The surplus counts towards the next call, but one interval of it at most: at 100 ms, a
        // step of 350 ms leaves 100, not 250, and the next frame calls once more.
        elapsed_ = std::min(elapsed_ - interval_, interval_);
        if (timesLeft_ != kForever && --timesLeft_ == 0) end();
        action_();
    }
    Millis steadyFor() const override { return interval_ - elapsed_; }

private:
    Millis interval_;
    Millis elapsed_{};
    Callback action_;
    int timesLeft_;
};

}  // namespace

Owner::Owner(Owner& parent) : engine_(parent.engine_), closed_(parent.closed_), whole_(&parent) {
    parent.parts_.push_back(this);
}

Owner::~Owner() {
    close();
    // A part may outlive its whole; its destructor must not then reach into a list that is gone.
    for (Owner* part : parts_) part->whole_ = nullptr;
    if (whole_) std::erase(whole_->parts_, this);
}

Task Owner::every(Millis interval, Callback action, int times) {
    return start(std::make_shared<TimerJob>(interval, std::move(action), times));
}

Task Owner::tween(const Ref<>& target, Tween tween) {
    if (!target || closed_) return {};
    auto job = std::make_shared<TweenJob>(target, std::move(tween));
    // With a handle of its own, the target ends the tween when it is removed. If it is this owner,
    // `start` adopts the job anyway.
    if (target.get() != this) target->adopt(job);
    return start(std::move(job));
}

Task Owner::animate(Animation animation) { return start(std::make_shared<AnimationJob>(std::move(animation))); }

Sequence Owner::sequence() {
    Sequence sequence;
    start(sequence.job());
    return sequence;
}

Task Owner::start(std::shared_ptr<Job> job) {
    Task task = adopt(job);
    // A closed owner may have no engine, so this test must come before its use.
    if (!closed_) engine_->scheduler().add(std::move(job));
    return task;
}

Task Owner::adopt(const std::shared_ptr<Job>& job) {
    if (closed_) {
        job->end();
        return {};
    }
    // Finished handles are swept only when the list would otherwise have to grow, which spares
    // most calls the pass.
    if (tasks_.size() == tasks_.capacity()) std::erase_if(tasks_, [](const Task& task) { return !task.active(); });
    return tasks_.emplace_back(job);
}

template <class Visit>
void Owner::forEachTask(const Visit& visit) const {
    for (const Task& task : tasks_) visit(task);
    for (const Owner* part : parts_) part->forEachTask(visit);
}

void Owner::cancelAll() {
    for (const Task& task : tasks_) task.cancel();
    tasks_.clear();
    // Disarms the callbacks that `guard` has wrapped so far; the next `guard` makes a new token.
    token_.reset();
    for (Owner* part : parts_) part->cancelAll();
}

void Owner::cancelTagged(std::string_view tag) {
    forEachTask([tag](const Task& task) {
        if (task.tag() == tag) task.cancel();
    });
}

void Owner::pauseAll() {
    forEachTask([](const Task& task) { task.pause(); });
}

void Owner::resumeAll() {
    forEachTask([](const Task& task) { task.resume(); });
}

void Owner::close() {
    closed_ = true;
    cancelAll();
    for (Owner* part : parts_) part->close();
}

std::weak_ptr<void> Owner::token() {
    if (!token_ && !closed_) token_ = std::make_shared<char>();
    return token_;
}

}  // namespace plimble
