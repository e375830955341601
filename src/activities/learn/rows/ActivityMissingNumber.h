#pragma once

#include "activities/learn/rows/AnswerRowQuiz.h"

namespace plimble {

struct NumberLine;

/// Number cards on a line, with a gap into which the right choice flies.
class ActivityMissingNumber final : public AnswerRowQuiz {
public:
    using AnswerRowQuiz::AnswerRowQuiz;

    void start() override;
    Ref<> getSampleObj() override;

private:
    void buildQuestion() override;
    void showLine(const NumberLine& line);
    Prompt drawPrompt(const NumberLine& line);
    Ref<> addCard(int value, double scale);

    Ref<Group> ruler_;
    std::vector<Ref<>> cards_;
};

}  // namespace plimble
