#pragma once

#include <memory>
#include <vector>

#include "app/TrackedScene.h"
#include "app/consts/Activities.h"
#include "play/host/ActivityPicker.h"
#include "play/mascot/AvatarEffect.h"

namespace plimble {

class HostedActivity;
class ScoreOverlay;
struct ScoreTotals;

/// The scene that runs every Learn and Games activity. It keeps the scenery, the stars, the mascot, the level menu and
/// the idle hint, and decides by the play mode what follows a set. The activity asks, and reports the answers here.
class ActivityHost : public TrackedScene {
public:
    ActivityHost(App& app, SceneParams params);
    ~ActivityHost() override;

    const ActivityEntry& activityData() const { return *activityData_; }
    /// The position of the level among those that the activity offers, from 1.
    int currLevelIndex() const { return currLevelIndex_; }
    const LevelRange& level() const;
    /// The right answers to a set.
    int setSize() const;
    const ScoreTotals& score() const;
    int setsCompleted() const { return setsCompleted_; }
    HostedActivity* activity() const { return activity_.get(); }
    const Ref<AvatarEffect>& currEffect() const { return currEffect_; }

    // From the back to the front.
    const Ref<Group>& backgroundObjs() const { return backgroundObjs_; }
    const Ref<Group>& interactiveLayer() const { return interactive_; }
    const Ref<Group>& fgLayer() const { return fgLayer_; }
    /// Where the back button and the level menu lie, for an activity whose pieces must keep out from under them.
    std::vector<Bounds> controlBounds() const;

    /// Puts the mascot into the interactive layer, to count the right answers of each set.
    Ref<AvatarEffect> prepareEffect(AvatarEffectParams params);
    /// Celebrates a finished board, which counts as one question, and ends the set.
    Ref<AvatarEffect> showCompleteEffect(AvatarEffectParams params = {.runOff = {960, -800}});
    void onPopQuestion();
    void onCorrectAnswer();
    void onWrongAnswer();
    void reverseOverlayBehavior(bool reversed);
    /// The child is busy: puts the idle hint off.
    void resetWakeCheck();

    /// Ends the running activity, with all that it made, and starts another. The entry must outlast the scene.
    void takeUp(const ActivityEntry& activity, ActivityType type, int levelIndex);

    /// The mascot, while an activity lets the child steer it.
    Ref<PlayerInstance> pivotPlayer;

private:
    void create() override;
    void enter() override;
    void exit() override;
    void onDeviceSizeChange() override;

    void takeUpNext();
    void refit();
    void tearDown();
    void buildLayers();
    void addLevelMenu();
    void applyLevel(int index);
    void changeLevel(int index);
    void onSetComplete();
    void armIdleHint(Millis delay);
    void showIdleHint();
    void goBack();
    bool setIsEnding() const;
    bool canReset() const;

    PlayState state_;
    ActivityPicker picker_;
    const ActivityEntry* activityData_ = nullptr;
    ActivityType activityType_ = ActivityType::Learn;
    int currLevelIndex_ = 1;
    int setsCompleted_ = 0;

    Ref<Group> run_;  ///< Holds all that belongs to the running activity.
    Ref<Group> backgroundObjs_, interactive_, fgLayer_;
    Ref<ScoreOverlay> scoreOverlay_;
    Ref<> backButton_, menu_;
    Ref<AvatarEffect> currEffect_;
    Bounds laidOutFor_;
    Task idleTimer_, setEnd_, refit_;
    std::unique_ptr<HostedActivity> activity_;
};

}  // namespace plimble
