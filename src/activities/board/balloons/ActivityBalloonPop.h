#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activities/board/balloons/BalloonRules.h"
#include "engine/display/Group.h"
#include "engine/motion/Task.h"
#include "engine/text/Text.h"
#include "play/standalone/ActivityScene.h"
#include "toolkit/Button.h"

namespace plimble {

/// A balloon as it rises: its back in its colour, what it shows, and its shine.
class RisingBalloon : public Group {
public:
    RisingBalloon() = default;
    RisingBalloon(Group& parent, int index, int colorId) : Group(parent), index(index), colorId(colorId) {}

    int index = 0;    ///< Its colour's place in the colour table, from 1.
    int colorId = 0;  ///< That colour's id.
    int name = 0;     ///< Of a colour, shape, number or letter: what it shows, as a number.
    std::string toy;  ///< Of a toy: its name.
    Ref<> item;       ///< What it shows, if anything.
    double force = 0;
    bool popped = false;
    bool hit = false;  ///< It has reached the spikes.
    bool hasStar = false;
    std::optional<int> finger;  ///< That holds it.
};

/// A text of the score or the best, which is made again at a smaller size when a longer number would not fit.
struct ScoreDisplay {
    const char* id = "";
    Ref<Group> parent;
    Vec2 anchor;
    Vec2 place;
    Ref<Text> text;
    std::size_t builtFor = 0;
};

/// Balloons rise from the bottom of the screen to be popped. In the free themes each one names its colour or shape; in
/// the others they must be popped in the order of the row of colours at the top, until one reaches the spikes.
class ActivityBalloonPop : public LevelActivity<BalloonPopLevel> {
public:
    using LevelActivity::LevelActivity;

    // For the test player.
    const std::vector<Ref<RisingBalloon>>& balloons() const { return bubbles_; }
    const std::vector<BalloonColor>& colorTable() const { return colors_; }
    int expectedIndex() const { return expected_; }
    int score() const { return counter_; }
    bool isGameOver() const { return gameOver_; }
    const BalloonPopLevel& level() const { return level_; }

private:
    bool build(const BalloonPopLevel& level) override;
    void begin() override;
    void stop() override;
    Ref<> addBackControl() override;

    bool inOrder() const { return level_.mode().popInOrder; }
    void addBackground();
    void addBackgroundBubbles();
    void startDrifting();
    void drift(const Ref<>& bubble, Vec2 from, Vec2 to);
    void addWallsAndSpikes();
    void addHeader();
    void addPowerups();
    void showScore(ScoreDisplay& display, const std::string& text);
    void arrive();

    void spawn();
    void fill(RisingBalloon& balloon);
    void touch(const Ref<RisingBalloon>& balloon, const Touch& touch);
    void sendOff(const Ref<RisingBalloon>& balloon);
    void pop(const Ref<RisingBalloon>& balloon);
    void showName(const RisingBalloon& balloon);
    void releaseItem(const RisingBalloon& balloon);
    void removeBalloon(const Ref<RisingBalloon>& balloon);
    void onContact(const Ref<RisingBalloon>& balloon, const Contact& contact);

    void freeze();
    void tickFreeze();
    void zap();
    void runZap();
    void endGame();
    void setTimeFactor(double factor);

    BalloonPopLevel level_;
    bool built_ = false;
    std::vector<BalloonColor> colors_;
    std::vector<Ref<RisingBalloon>> bubbles_;  ///< On screen, in the order that they came.
    SpawnQueue spawnQueue_;
    Millis spawnDelay_{};
    Task spawnTimer_;
    double speedScale_ = 1;
    int expected_ = 1;
    int counter_ = 0;
    int freezes_ = 0, zaps_ = 0;
    int freezeCounter_ = 0;
    bool zapState_ = false;
    bool gameOver_ = false;

    Ref<Group> bgObjs_, active_, fg_;
    std::vector<std::pair<Ref<>, Vec2>> drifters_;  ///< The background bubbles, each with the far side of its way.
    ScoreDisplay counterDisplay_, bestDisplay_;
    Ref<Group> points_;
    Ref<> highlight_;
    std::vector<Ref<>> dots_;
    int pointIndex_ = 1;
    Ref<Group> powerups_;
    Ref<UiButton> freezeButton_, zapButton_;
    Task freezePulse_, zapPulse_;
};

}  // namespace plimble
