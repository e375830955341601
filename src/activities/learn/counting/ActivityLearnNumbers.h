#pragma once

#include <vector>

#include "activities/learn/counting/ActivityZuboSubGame.h"
#include "engine/text/Text.h"
#include "play/host/HostedActivity.h"
#include "play/mascot/Balloon.h"

namespace plimble {

/// Walks the child through a count, forwards and back, with a balloon for each number. At the top number the mascot
/// comes for the balloons. Nothing is asked, so no stars are won.
class ActivityLearnNumbers final : public HostedActivity {
public:
    using HostedActivity::HostedActivity;

    void start() override;
    void popQuestion() override;
    void onButtonBack() override { clearCount(); }
    bool canReset() const override { return !busy_; }
    void soundQuestion(std::optional<int> count = {}) override;
    /// The mascot, once it runs for the balloons: only its jumps reach them.
    Ref<> getSampleObj() override;

private:
    void clearCount();
    Ref<> addArrow(int direction);
    /// `direction` is 1 or -1.
    void step(int direction);
    void showNumber();
    void offerNextSteps();
    void addBalloon();
    void dropBalloon();
    void finish();

    Ref<ActivityZuboSubGame> subGame_;
    Ref<Group> sky_;  ///< Holds the balloons, behind everything else.
    std::vector<Ref<Balloon>> balloons_;
    Ref<Text> numeral_;
    Ref<> backArrow_, forwardArrow_;
    int number_ = 0;
    bool stepLock_ = false;
    bool busy_ = false;
};

}  // namespace plimble
