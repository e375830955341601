#pragma once

#include "activities/learn/cards/CardQuiz.h"

namespace plimble {

struct FigureQuestion;

/// "Find the red triangle": what the colour quiz and the shape quiz share.
class FigureQuiz : public CardQuiz {
protected:
    using CardQuiz::CardQuiz;
    void show(const FigureQuestion& figures, int topic, Color textColor);
};

class ActivityColors final : public FigureQuiz {
public:
    explicit ActivityColors(ActivityHost& host) : FigureQuiz(host, {.mascot = {120, -140}, .runOffX = 640}) {}

private:
    void buildQuestion() override;
};

class ActivityShapes final : public FigureQuiz {
public:
    explicit ActivityShapes(ActivityHost& host)
        : FigureQuiz(host, {.mascot = {120, -140}, .runOffX = 480, .lift = 10}) {}

private:
    void buildQuestion() override;
};

}  // namespace plimble
