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
        elapsed_ = std::min(elapsed_ - interval_, interval_);
        if (timesLeft_ != kForever && --timesLeft_ == 0) end();
        action_();
    }

private:
    Millis interval_;
    Millis elapsed_{};
    Callback action_;
    int timesLeft_;
};

}  // namespace

Owner::Owner(Engine& engine) : engine_(&engine) {}

Owner::Owner(Owner& parent) : engine_(parent.engine_), closed_(parent.closed_) {
    holdings().whole = &parent;
    parent.holdings().parts.push_back(this);
}

Owner::~Owner() {
    if (!holdings_) return;
    close();
    for (Owner* part : holdings_->parts) part->holdings_->whole = nullptr;
    if (Owner* whole = holdings_->whole) std::erase(whole->holdings_->parts, this);
}

Owner::Holdings& Owner::holdings() {
    if (!holdings_) holdings_ = std::make_unique<Holdings>();
    return *holdings_;
}

Task Owner::every(Millis interval, Callback action, int times) {
    return start(std::make_shared<TimerJob>(interval, std::move(action), times));
}

Task Owner::tween(const Ref<>& target, Tween tween) {
    if (!target || closed_) return {};
    auto job = std::make_shared<TweenJob>(target, std::move(tween));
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
    if (!closed_) engine_->scheduler().add(std::move(job));
    return task;
}

Task Owner::adopt(const std::shared_ptr<Job>& job) {
    if (closed_) {
        job->end();
        return {};
    }
    std::vector<Task>& tasks = holdings().tasks;
    if (tasks.size() == tasks.capacity()) std::erase_if(tasks, [](const Task& task) { return !task.active(); });
    return tasks.emplace_back(job);
}

template <class Visit>
void Owner::forEachTask(const Visit& visit) const {
    if (!holdings_) return;
    for (const Task& task : holdings_->tasks) visit(task);
    for (const Owner* part : holdings_->parts) part->forEachTask(visit);
}

void Owner::cancelAll() {
    if (!holdings_) return;
    for (const Task& task : holdings_->tasks) task.cancel();
    holdings_->tasks.clear();
    holdings_->token.reset();
    for (Owner* part : holdings_->parts) part->cancelAll();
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
    if (holdings_) {
        for (Owner* part : holdings_->parts) part->close();
    }
}

std::weak_ptr<void> Owner::token() {
    if (closed_) return {};
    std::shared_ptr<void>& token = holdings().token;
    if (!token) token = std::make_shared<char>();
    return token;
}

}  // namespace plimble
