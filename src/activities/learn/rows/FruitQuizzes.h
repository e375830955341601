#pragma once

#include "activities/learn/rows/AnswerRowQuiz.h"

namespace plimble {

struct Sum;

/// Fruit to count, add or take away, and five clouds with numbers. The mascot eats the fruit at the end of a set.
class FruitQuiz : public AnswerRowQuiz {
protected:
    using AnswerRowQuiz::AnswerRowQuiz;

    /// Brings on the mascot, at the left edge and at this height, and asks the first question.
    void startWithMascotAt(double y);
    /// The clouds, and then `onRisen`. No cloud shows less than `least`.
    void raiseClouds(int answer, int least, const CloudLook& look, Callback onRisen);
    /// Says the sum at once, and returns it for showing later.
    Prompt saySum(const Sum& sum, const char* sign, const char* spokenSign);
    /// The threshold, but for the first question of a set, which is always asked in full.
    std::optional<int> afterTheFirst(int alternativeThreshold) const;
    Ref<> anyFruitOf(const Ref<Group>& batch);
};

class ActivityCountNumbers final : public FruitQuiz {
public:
    explicit ActivityCountNumbers(ActivityHost& host) : FruitQuiz(host) {}

    void start() override;
    Ref<> getSampleObj() override { return anyFruitOf(fruit_); }

private:
    void buildQuestion() override;

    Ref<Group> fruit_;
};

class ActivityAddNumbers final : public FruitQuiz {
public:
    explicit ActivityAddNumbers(ActivityHost& host) : FruitQuiz(host) {}

    void start() override;
    Ref<> getSampleObj() override;

private:
    void buildQuestion() override;
    /// `side` is -1 for the left tree and 1 for the right.
    Vec2 anchorOf(int side) const;
    Ref<Group> hangFruit(int count, int side, Callback onLast);

    Ref<Group> left_, right_;
};

class ActivitySubtractNumbers final : public FruitQuiz {
public:
    explicit ActivitySubtractNumbers(ActivityHost& host) : FruitQuiz(host) {}

    void start() override;
    Ref<> getSampleObj() override { return anyFruitOf(fruit_); }

private:
    void buildQuestion() override;
    void dropDarkFruit();

    Ref<Group> fruit_;
    std::size_t ripe_ = 0;  ///< The fruits after so many are dark.
};

}  // namespace plimble
