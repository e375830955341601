#pragma once

#include <vector>

#include "engine/display/Ref.h"
#include "engine/motion/Task.h"
#include "engine/motion/Tween.h"

namespace plimble {

/// The timing that all tweens share: a delay, then a number of eased runs.
class EasedJob : public Job {
public:
    void advance(Millis step) final;
    /// Ended by reaching its end, not by a cancel.
    bool completed() const { return completed_; }

protected:
    EasedJob(Millis time, Millis delay, Ease curve, int iterations, std::string_view tag = {});

    virtual void begin() {}
    virtual void apply(double progress) = 0;
    virtual void complete() = 0;

private:
    Millis time_;
    Millis elapsed_;
    Ease curve_;
    int iterationsLeft_;
    bool begun_ = false;
    bool completed_ = false;
};

class TweenJob final : public EasedJob {
public:
    TweenJob(Ref<> target, Tween tween);

private:
    struct Track {
        void (Node::*set)(double);
        double from;
        double to;
    };

    void readTracks();
    void begin() override;
    void apply(double progress) override;
    void complete() override;

    Ref<> target_;
    Tween tween_;
    std::vector<Track> tracks_;
};

class AnimationJob final : public EasedJob {
public:
    explicit AnimationJob(Animation animation);

private:
    void apply(double progress) override;
    void complete() override;

    Animation animation_;
};

}  // namespace plimble
