/*
 * Declares the clock activity, which builds its questions and choices itself and leaves the
 * judging of taps to AnswerRowQuiz.
 */
#pragma once

#include "activities/learn/rows/AnswerRowQuiz.h"

namespace plimble {

struct TimeQuestion;

/// Reading a clock at whole and half hours, either way round.
class ActivityTellTime final : public AnswerRowQuiz {
public:
    using AnswerRowQuiz::AnswerRowQuiz;

    void start() override { startWithBalloons({90, -160}, 640); }
    Ref<> getSampleObj() override;

private:
    void buildQuestion() override;
    void askWhatIsTheTime(const TimeQuestion& times, Prompt prompt);
    void askWhichClockShows(const TimeQuestion& times, Prompt prompt);
    void raiseLabels(const TimeQuestion& times);
    void raiseClocks(const TimeQuestion& times);
    void raiseChoices(const TimeQuestion& times, Vec2 first);

    // The clouds or clocks of the current question, in the order of its times; empty until they
    // are made.
    std::vector<Ref<>> choices_;
};

}  // namespace plimble
