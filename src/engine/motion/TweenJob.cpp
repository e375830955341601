/*
 * Moves a value along an easing curve and hands each step to a subclass: TweenJob sets properties
 * of a node, AnimationJob calls back with a number. advance() drives it: it uses up the delay,
 * calls begin() once, then apply() with the eased progress and, after the last run, complete().
 * The clock elapsed_ starts at minus the delay, and steadyFor() reads it to tell how long nothing
 * will change.
 */
#include "engine/motion/TweenJob.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Node.h"
#include "engine/motion/Scheduler.h"

namespace plimble {

EasedJob::EasedJob(Millis time, Millis delay, Ease curve, int iterations, std::string_view tag, Millis every)
    : Job(Kind::Tween, tag), time_(time), elapsed_(-delay), every_(every), curve_(curve), iterationsLeft_(iterations) {}

Millis EasedJob::shown(Millis elapsed) const {
    if (every_ <= 0ms) return elapsed;
    // With steps of 100 ms, 250 ms shows as 200 ms. The added nanosecond keeps a time that
    // rounding left just short of a step from falling back to the one before.
    return every_ * std::floor((elapsed + 1ns) / every_);
}

void EasedJob::advance(Millis step) {
    elapsed_ += step;
    if (!hasReached(elapsed_, 0ms)) return;
    if (!std::exchange(begun_, true)) begin();
    if (ended()) return;

    if (!hasReached(elapsed_, time_)) {
        // Between its steps the object is left alone, so that nothing on it changes.
        const Millis at = shown(elapsed_);
        // The -1 that lastShown_ starts from matches no step, so the first frame of each run is
        // applied.
        if (every_ > 0ms && at == std::exchange(lastShown_, at)) return;
        return apply(ease(curve_, at / time_));
    }

    apply(ease(curve_, 1));
    // What ran over counts towards the next run: at 130 ms of a 100 ms run, the next one starts at
    // 30 ms.
    elapsed_ -= time_;
    lastShown_ = Millis{-1};
    if (ended() || iterationsLeft_ == kForever || --iterationsLeft_ > 0) return;
    completed_ = true;
    end();
    complete();
}

Millis EasedJob::steadyFor() const {
    if (!hasReached(elapsed_, 0ms)) return -elapsed_;
    // A run that has shown nothing yet shows its start in the next frame.
    if (every_ <= 0ms || !begun_ || lastShown_ < 0ms) return {};
    // At 250 ms with steps of 100 ms the next is at 300 ms, so 50 ms are left; a run of 280 ms
    // leaves only 30 ms.
    const Millis nextStep = every_ * (std::floor((elapsed_ + 1ns) / every_) + 1);
    return std::min(nextStep, time_) - elapsed_;
}

TweenJob::TweenJob(Ref<> target, Tween tween)
    : EasedJob(tween.time, tween.delay, tween.ease, tween.iterations, tween.tag, tween.every),
      target_(std::move(target)),
      tween_(std::move(tween)) {
    setSubject(target_->placement());
    if (!tween_.from) return;
    readTracks();
    // The goal becomes the start: with x at 10 and a goal of 50, the node jumps to 50 at once,
    // even before a delay, and later moves back to 10.
    for (Track& track : tracks()) std::swap(track.from, track.to);
    apply(0);
}

void TweenJob::addTrack(Property property, double now, std::optional<double> to, std::optional<double> by) {
    if (!to && !by) return;
    tracks_.at(trackCount_++) = {now, to.value_or(now) + by.value_or(0), property};
    // Counts from the Job base to the last track in use, so it relies on tracks_ standing before
    // tween_.
    setOwnBytes(reinterpret_cast<const std::byte*>(tracks().data() + trackCount_) -
                reinterpret_cast<const std::byte*>(static_cast<const Job*>(this)));
}

void TweenJob::readTracks() {
    const Node& node = *target_;
    const Tween& goal = tween_;
    addTrack(Property::X, node.x(), goal.position ? goal.position->x : goal.x, goal.dx);
    addTrack(Property::Y, node.y(), goal.position ? goal.position->y : goal.y, goal.dy);
    addTrack(Property::XScale, node.xScale(), goal.xScale ? goal.xScale : goal.scale);
    addTrack(Property::YScale, node.yScale(), goal.yScale ? goal.yScale : goal.scale);
    addTrack(Property::Rotation, node.rotation(), goal.rotation, goal.dRotation);
    addTrack(Property::Alpha, node.alpha(), goal.alpha);
    // A group has to be measured, so its size is read only when it is wanted.
    if (goal.width) addTrack(Property::Width, node.width(), goal.width);
    if (goal.height) addTrack(Property::Height, node.height(), goal.height);
}

void TweenJob::begin() {
    if (tween_.onStart) tween_.onStart();
    // Read after the delay and onStart, so the tween starts from where the node is by then.
    if (!tween_.from) readTracks();
}

void TweenJob::apply(double progress) {
    Node& node = *target_;
    for (const Track& track : tracks()) {
        const double value = std::lerp(track.from, track.to, progress);
        switch (track.property) {
            case Property::X: node.setX(value); break;
            case Property::Y: node.setY(value); break;
            case Property::XScale: node.setXScale(value); break;
            case Property::YScale: node.setYScale(value); break;
            case Property::Rotation: node.setRotation(value); break;
            case Property::Alpha: node.setAlpha(value); break;
            case Property::Width: node.setWidth(value); break;
            case Property::Height: node.setHeight(value); break;
        }
    }
}

void TweenJob::complete() {
    if (tween_.thenRemove) target_->remove();
    if (tween_.onComplete) tween_.onComplete();
}

AnimationJob::AnimationJob(Animation animation)
    : EasedJob(animation.time, animation.delay, animation.ease, animation.iterations),
      animation_(std::move(animation)) {}

// With 200 ms of delay left before a 1000 ms run, untilTheEnd() gives 1200 ms.
Millis AnimationJob::steadyFor() const { return animation_.onValue ? EasedJob::steadyFor() : untilTheEnd(); }

void AnimationJob::apply(double progress) {
    if (animation_.onValue) animation_.onValue(std::lerp(animation_.from, animation_.to, progress));
}

void AnimationJob::complete() {
    if (animation_.onComplete) animation_.onComplete();
}

}  // namespace plimble
