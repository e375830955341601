#pragma once

#include <vector>

#include "play/host/HostedActivity.h"

namespace plimble {

/// What tells one card quiz from another, apart from its questions.
struct CardQuizStyle {
    Vec2 mascot;  ///< From the bottom left corner of the screen.
    double runOffX = 0;
    double lift = 20;  ///< Of the right card.
    double liftAside = 0;
    double liftScale = 1.1;
    bool burstsAtCard = false;  ///< Rather than under the finger.
    bool fadesOut = true;       ///< The whole question, after the right answer.
};

/// A question above a few cards, of which one is right. A quiz says what is asked and makes the cards; the judging,
/// the answers' animations and the balloon mascot are here.
class CardQuiz : public HostedActivity {
public:
    void start() override;
    void popQuestion() final;
    Ref<> getSampleObj() override;

protected:
    CardQuiz(ActivityHost& host, const CardQuizStyle& style) : HostedActivity(host), style_(style) {}

    /// Draws a question and builds it in `question`.
    virtual void buildQuestion() = 0;
    virtual void onRightCardTapped() {}

    /// Stands the cards side by side in the middle of the screen, and offers them.
    void offerRow(const std::vector<Ref<>>& cards, std::size_t answer);
    /// Lets a card that is in place be tapped.
    void offer(const Ref<>& card, bool isRight);

    /// Said when the right card is tapped.
    std::vector<SpokenLine> spokenAnswer;

private:
    void accept(const Ref<>& card, Vec2 burst);
    void refuse(const Ref<>& card);

    CardQuizStyle style_;
    std::vector<Ref<>> cards_;
    bool locked_ = false;
};

}  // namespace plimble
