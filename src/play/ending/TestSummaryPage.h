#pragma once

#include "app/TrackedScene.h"

namespace plimble {

class BitmapText;

/// In percent of the stars that the questions could have earned; 0 without questions.
int successRate(int starCount, int qCount);

/// Closes a test: it counts the child's success rate up, and then the mascot jumps for joy. The totals are its
/// parameters.
class TestSummaryPage : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

private:
    void create() override;
    void enter() override;
    void exit() override;

    void addGreeting(double y);
    void addMascot();
    void countUp();
    void finishCounting();
    void jump();
    void celebrate();

    int ticks_ = 0;
    Task counting_, jump_;
    Ref<BitmapText> score_;
    Ref<Group> mascot_;
    Ref<Group> bubbles_;  ///< Behind the score, since they stay until they are popped.
};

}  // namespace plimble
