#pragma once

#include <span>

#include "activities/learn/cards/CardQuiz.h"
#include "app/consts/Enums.h"

namespace plimble {

struct Comparison;

/// How a quiz words "Which card has the most items?".
struct ComparisonWording {
    const char* subject;  ///< The string key of the word for what is compared.
    const char* opening;
    /// By `Comparison::form`. Each is a sound id and, after "question", a string key.
    std::span<const char* const> forms;
    const char* closing = nullptr;
    int alternativeThreshold = 60;
};

/// What the quizzes that ask for the least or the most of something share.
class ComparisonQuiz : public CardQuiz {
protected:
    using CardQuiz::CardQuiz;

    /// Fills in what `look` is to say, and asks it.
    void askWhich(const Comparison& comparison, const ComparisonWording& wording, Prompt look);
    /// A whole question about cards that show toys to count, or numerals.
    void compareAmounts(ContentType content, const ComparisonWording& wording, double textSize);
};

class ActivityMoreLessThan final : public ComparisonQuiz {
public:
    explicit ActivityMoreLessThan(ActivityHost& host) : ComparisonQuiz(host, {.mascot = {120, -160}, .runOffX = 120}) {}

private:
    void buildQuestion() override;
};

class ActivitySmallGreat final : public ComparisonQuiz {
public:
    explicit ActivitySmallGreat(ActivityHost& host)
        : ComparisonQuiz(host, {.mascot = {120, -160}, .runOffX = 180, .lift = 10}) {}

private:
    void buildQuestion() override;
};

class ActivitySmallBig final : public ComparisonQuiz {
public:
    explicit ActivitySmallBig(ActivityHost& host) : ComparisonQuiz(host, {.mascot = {120, -140}, .runOffX = 240}) {}

private:
    void buildQuestion() override;
};

}  // namespace plimble
