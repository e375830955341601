/*
 * Draws four different times, then which of them is the answer and which way round to ask.
 */
#include "activities/learn/rows/TimeQuestion.h"

#include <algorithm>

#include "engine/Random.h"

namespace plimble {

TimeQuestion drawTimeQuestion(Random& random, int level) {
    constexpr std::size_t kChoices = 4;
    TimeQuestion question{.hasHalfHours = level > 1};
    while (question.times.size() < kChoices) {
        const ClockTime time{random.draw(1, 12), question.hasHalfHours && random.coinFlip() ? 30 : 0};
        // A time that is already there is drawn again. This comes to an end, as the twelve whole
        // hours alone are more than the four needed.
        if (std::ranges::count(question.times, time) == 0) question.times.push_back(time);
    }
    question.answer = random.index(kChoices);
    question.kind = random.coinFlip() ? TimeQuestion::Kind::WhatIsTheTime : TimeQuestion::Kind::WhichClockShows;
    return question;
}

}  // namespace plimble
