/*
 * Builds a list of steps and plays it as a single job. The builder methods only append to that
 * job; its `advance`, called by the scheduler, starts the steps and drives their tweens and
 * animations itself, as these are never handed to the scheduler. A step starts when nothing is
 * under way or awaited, unless it is marked to run alongside.
 */
#include "engine/motion/Sequence.h"

#include <algorithm>

#include "engine/display/Node.h"
#include "engine/motion/TweenJob.h"

namespace plimble {

class SequenceJob final : public Job, public std::enable_shared_from_this<SequenceJob> {
public:
    struct Step {
        std::function<void(SequenceJob&)> start;
        bool alongside = false;
    };

    SequenceJob() : Job(Kind::Tween) {}

    void append(Step step) { steps_.push_back(std::move(step)); }
    void setRounds(int rounds) { roundsLeft_ = rounds; }

    // The tween is copied for each run, so that a later round can start the same step again.
    void runTween(const Ref<>& target, const Tween& tween) {
        if (!target) return end();
        const auto job = std::make_shared<TweenJob>(target, tween);
        target->adopt(job);
        run(job);
    }

    void run(std::shared_ptr<EasedJob> job) { underWay_.push_back(std::move(job)); }

    // The ticket makes a callback count only for its own step: if the first wait had ticket 1 and
    // the second has 2, calling the first one's callback again changes nothing. The weak pointer
    // lets it outlive the sequence.
    Callback awaitCallback() {
        awaited_ = ++lastTicket_;
        return [weak = weak_from_this(), ticket = awaited_] {
            const auto self = weak.lock();
            if (self && self->awaited_ == ticket) self->awaited_ = 0;
        };
    }

    void advance(Millis step) override {
        startSteps();
        for (const auto& job : underWay_) {
            if (running() && !job->ended()) job->advance(step);
        }
        // Must come before the erasing, after which a cancelled tween could not be told from a
        // completed one.
        if (std::ranges::any_of(underWay_, [](const auto& job) { return job->ended() && !job->completed(); })) end();
        std::erase_if(underWay_, [](const auto& job) { return job->ended(); });
        // Steps that follow work finished in this frame start now, but a tween among them first
        // advances in the next.
        startSteps();
        if (idle() && next_ == steps_.size()) finishRound();
    }

    bool idleScenery() const override { return Job::idleScenery() || roundsLeft_ == kForever; }

    /// As long as all that is under way is steady, and no step waits to start beside it.
    Millis steadyFor() const override {
        // While only a callback is awaited the answer is zero, so no frames are held back.
        if (underWay_.empty() || (next_ < steps_.size() && steps_[next_].alongside)) return {};
        Millis steady = Millis::max();
        for (const auto& job : underWay_) steady = std::min(steady, job->ended() ? Millis{} : job->steadyFor());
        return steady;
    }

private:
    bool idle() const { return underWay_.empty() && awaited_ == 0; }

    void startSteps() {
        // A plain call leaves the job idle, so the loop goes straight on to the next step.
        // `running` is asked each time because a step may cancel or pause the sequence.
        while (running() && next_ < steps_.size() && (idle() || steps_[next_].alongside)) {
            const Step step = steps_[next_++];  // a copy: the step may append others
            step.start(*this);
        }
    }

    // The next round starts with the next frame, so an endless sequence of plain calls runs once a
    // frame instead of looping here. `repeat(3)` counts 2, 1, 0 and ends; `repeat(0)` still plays
    // one round.
    void finishRound() {
        next_ = 0;
        if (roundsLeft_ != kForever && --roundsLeft_ <= 0) end();
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int roundsLeft_ = 1;
    std::vector<std::shared_ptr<EasedJob>> underWay_;
    int awaited_ = 0;
    int lastTicket_ = 0;
};

Sequence::Sequence() : job_(std::make_shared<SequenceJob>()) {}

std::shared_ptr<Job> Sequence::job() const { return job_; }

Sequence& Sequence::tween(Ref<> target, Tween tween) {
    job_->append(
        {[target = std::move(target), tween = std::move(tween)](SequenceJob& job) { job.runTween(target, tween); }});
    return *this;
}

Sequence& Sequence::alongside(Ref<> target, Tween tween) {
    job_->append(
        {[target = std::move(target), tween = std::move(tween)](SequenceJob& job) { job.runTween(target, tween); },
         true});
    return *this;
}

Sequence& Sequence::animate(Animation animation) {
    job_->append(
        {[animation = std::move(animation)](SequenceJob& job) { job.run(std::make_shared<AnimationJob>(animation)); }});
    return *this;
}

Sequence& Sequence::wait(Millis time) { return animate({.time = time}); }

Sequence& Sequence::call(Callback action) {
    if (action) job_->append({[action = std::move(action)](SequenceJob&) { action(); }});
    return *this;
}

Sequence& Sequence::until(std::function<void(Callback done)> start) {
    job_->append({[start = std::move(start)](SequenceJob& job) { start(job.awaitCallback()); }});
    return *this;
}

Sequence& Sequence::repeat(int times) {
    job_->setRounds(times);
    return *this;
}

}  // namespace plimble
