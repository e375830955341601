#pragma once

#include "activities/learn/RisingRow.h"
#include "play/host/HostedActivity.h"

namespace plimble {

/// A row of choices, and what each does when it is tapped.
struct AnswerRow {
    std::vector<Ref<>> choices;
    RisingRow place;
    double sink = 120;  ///< Of a wrong choice.

    std::size_t answer = 0;
    Tween rightMove{.dy = -80};
    std::vector<SpokenLine> spokenAnswer;
    bool speaksAtOnce = false;  ///< Rather than when the right choice has moved.
};

/// A cloud with a number or a time on it.
struct CloudLook {
    int firstCloud = 1;  ///< This or the next, at random.
    double scale = 0.7;
    double drop = 32;  ///< Of the cloud, below its label.
    double fontSize = consts::answerFontSize;
};

/// Something to count or to read, and a row of choices that rise from below. A wrong choice falls away, and the right
/// one ends the question.
class AnswerRowQuiz : public HostedActivity {
public:
    using HostedActivity::HostedActivity;

    void popQuestion() final;

protected:
    /// Draws a question and starts to build it in `question`.
    virtual void buildQuestion() = 0;

    /// Each choice takes taps once it has risen. `onRisen` follows the last.
    void raiseRow(const AnswerRow& row, Callback onRisen = {});
    Ref<> addCloud(const std::string& label, const CloudLook& look);

private:
    void judge(std::size_t index);
    void accept(const Ref<>& choice);
    void refuse(const Ref<>& choice);

    AnswerRow row_;
    bool locked_ = false;
};

}  // namespace plimble
