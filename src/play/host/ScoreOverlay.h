#pragma once

#include <array>
#include <optional>

#include "engine/display/Group.h"

namespace plimble {

class Text;

struct ScoreTotals {
    int starCount = 0;
    int qCount = 0;        ///< Questions started.
    int correctCount = 0;  ///< Questions completed.
};

/// The three stars of the current question and the totals of a visit. A question is worth three stars, less one for
/// each wrong answer, and what it earns goes to the child's profile too. It shows from the first question shown.
class ScoreOverlay : public Group {
public:
    enum class Show { Visibly, Unseen };

    ScoreOverlay() = default;
    /// The totals stand level with the scene's back button, wherever a resize takes that.
    ScoreOverlay(Group& parent, const Ref<>& backButton);

    void onPopQuestion(Show show = Show::Visibly);
    /// Until the next question is shown: a board, which shows none, needs the room.
    void hide() { setAlpha(0); }
    /// The open question, if there is one, goes unanswered and is not counted.
    void withdrawQuestion() { totals_.qCount = totals_.correctCount; }
    void onCorrectAnswer();
    void onWrongAnswer();
    void onAnswerComplete(std::optional<int> points = {}, Show show = Show::Visibly);
    /// In reverse the stars start empty, and each right answer fills one.
    void reverseBehavior(bool reversed);
    const ScoreTotals& getScore() const { return totals_; }

private:
    static constexpr int kStars = 3;

    struct Star {
        Ref<Group> view;
        Ref<> full, empty;
        Vec2 home;
    };

    Ref<Group> addTotals();
    Ref<Group> addStars();
    void showTotals();

    ScoreTotals totals_;
    int misses_ = 0;        ///< In reverse, the stars that are still empty.
    int wrongAnswers_ = 0;  ///< Of this question, whichever way the stars are shown.
    bool reversed_ = false;
    std::array<Star, kStars> stars_;
    Ref<Text> starText_, correctText_;
};

}  // namespace plimble
