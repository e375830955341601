#pragma once

#include <memory>

#include "engine/display/Ref.h"
#include "engine/motion/Task.h"
#include "engine/motion/Tween.h"

namespace plimble {

class SequenceJob;

/// Steps that follow one another, from the next frame on. Made by `Owner::sequence`:
///
///     scene.sequence()
///         .tween(card, {.dy = -40, .time = 300ms, .ease = Ease::OutBack})
///         .until([this](Callback done) { say("well done", done); })
///         .wait(500ms)
///         .call([this] { nextQuestion(); });
///
/// It is one task, paused and cancelled as a whole. It also ends when one of its tweens is cancelled, or finds its
/// object removed: what comes after a tween is that tween's completion.
class Sequence {
public:
    /// A sequence that never runs unless an owner starts its job.
    Sequence();
    std::shared_ptr<Job> job() const;

    Sequence& tween(Ref<> target, Tween tween);
    /// A tween that runs alongside the one before it; the next step waits for both.
    Sequence& alongside(Ref<> target, Tween tween);
    Sequence& animate(Animation animation);
    Sequence& wait(Millis time);
    Sequence& call(Callback action);
    /// Starts something that takes its own time, and goes on when that calls back.
    Sequence& until(std::function<void(Callback done)> start);
    /// Runs all of the steps so many times in all.
    Sequence& repeat(int times = kForever);

    operator Task() const { return Task{job()}; }

private:
    std::shared_ptr<SequenceJob> job_;
};

}  // namespace plimble
