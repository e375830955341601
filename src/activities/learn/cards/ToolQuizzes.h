#pragma once

#include "activities/learn/cards/ComparisonQuizzes.h"

namespace plimble {

/// Tools lie one above the other, over a ruler.
class ActivityShortLong final : public ComparisonQuiz {
public:
    explicit ActivityShortLong(ActivityHost& host)
        : ComparisonQuiz(host, {.mascot = {90, -140}, .runOffX = 400, .lift = 10, .liftAside = -20}) {}

    void start() override;

private:
    void buildQuestion() override;
};

/// Tools stand side by side, next to an upright ruler.
class ActivityShortTall final : public ComparisonQuiz {
public:
    explicit ActivityShortTall(ActivityHost& host) : ComparisonQuiz(host, {.mascot = {90, -140}, .runOffX = 640}) {}

    void start() override;

private:
    void buildQuestion() override;
};

}  // namespace plimble
