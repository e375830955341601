#pragma once

#include "activities/learn/cards/CardQuiz.h"

namespace plimble {

struct Pattern;

/// A repeating row of pictures with a gap, and cards of which one fills it.
class ActivityPatterns final : public CardQuiz {
public:
    explicit ActivityPatterns(ActivityHost& host)
        : CardQuiz(host,
                   {.mascot = {90, -160}, .runOffX = 720, .liftScale = 1.2, .burstsAtCard = true, .fadesOut = false}) {}

    Ref<> getSampleObj() override;

private:
    void buildQuestion() override;
    void onRightCardTapped() override;

    void showRow(const Pattern& pattern);
    void raiseCards(const Pattern& pattern, const Prompt& prompt);
    Prompt drawPrompt(const Pattern& pattern);

    std::vector<Ref<>> pictures_;
    Ref<> hidden_, questionMark_;
};

}  // namespace plimble
