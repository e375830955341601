/*
 * Runs activities one after another within a single scene. takeUp() clears the last one away,
 * builds new layers and starts the next, which then reports its questions and answers to the host.
 * The mascot, or a short delay where there is none, turns right answers into a finished set.
 * onSetComplete() then decides by the play mode whether the same activity goes on, another is
 * taken up or the summary follows.
 */
#include "play/host/ActivityHost.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/profiles/Character.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "play/host/Celebration.h"
#include "play/host/HostedActivity.h"
#include "play/host/Scenery.h"
#include "play/host/ScoreOverlay.h"
#include "toolkit/Furniture.h"
#include "toolkit/animation/Transitions.h"
#include "toolkit/menus/ExpandingDropMenu.h"

namespace plimble {
namespace {

constexpr Millis kIdleTime = 7s;
/// For a window that is being dragged to come to rest.
constexpr Millis kSettleTime = 300ms;
constexpr Millis kSummaryFade = 400ms;

}  // namespace

// The play mode is read once here, so a later change of the app's game type does not reach a
// running host.
ActivityHost::ActivityHost(App& app, SceneParams params)
    : TrackedScene(app, std::move(params)), state_(app.state().currentGameType) {}

// Defined here because the header only declares HostedActivity, and the unique_ptr needs the whole
// type to delete it.
ActivityHost::~ActivityHost() = default;

void ActivityHost::create() {
    fgLayer_ = view()->add();
    const auto backButton = utils::addBackButton(app(), fgLayer_, [this] { goBack(); });
    backButton_ = backButton;
    scoreOverlay_ = fgLayer_->add<ScoreOverlay>(backButton);
    takeUpNext();
}

void ActivityHost::enter() {
    app().state().runMode = true;
    app().state().pause = false;
    app().particleEffect().Begin();
}

void ActivityHost::exit() {
    app().state().runMode = false;
    app().physics().pause();
    app().particleEffect().End();
}

void ActivityHost::onDeviceSizeChange() {
    // Every change starts the wait over, so nothing is rebuilt until the size has held for 300 ms.
    refit_.cancel();
    refit_ = every(kSettleTime, [this] { refit(); });
}

/// An activity lays out its walls and boards once, so on a screen of another shape it starts afresh, but not while
/// it is busy or celebrating.
void ActivityHost::refit() {
    // Returns before the cancel below, so the repeating task stays alive and tries again every 300
    // ms until the activity is free.
    if (setIsEnding() || !canReset()) return;
    refit_.cancel();
    const Bounds screen = app().state().visible();
    // Compares only the top left corner of the visible area; a shift of less than 1 keeps the
    // present layout.
    if (!activity_ || screen.topLeft().distanceTo(laidOutFor_.topLeft()) < 1) return;
    scoreOverlay_->withdrawQuestion();
    takeUp(*activityData_, activityType_, currLevelIndex_);
}

const LevelRange& ActivityHost::level() const {
    // Two lookups, both counted from 1: with diffLevels {2, 4, 5} and index 2, the level is number
    // 4, which is availableLevels[3].
    return consts::availableLevels[activityData_->diffLevels[currLevelIndex_ - 1] - 1];
}

int ActivityHost::setSize() const {
    // A size given by the activity wins in every mode, tests included.
    return activityData_->setSize.value_or(state_ == PlayState::Test ? consts::testSetSize
                                                                     : consts::defaultSetSize(activityType_));
}

const ScoreTotals& ActivityHost::score() const { return scoreOverlay_->getScore(); }

void ActivityHost::takeUpNext() {
    Character& child = app().character();
    // In these modes the picker's choice is first written to the child's record, and then every
    // mode reads the activity from there. In the other modes the record must already name one; an
    // id without an entry leads back.
    if (state_ == PlayState::Auto || state_ == PlayState::Test) {
        const auto [activity, type] = picker_.pick(app().random(), state_);
        child.SetActivity(activity->id, consts::nameOf(type), state_);
    }
    const CurrentActivity& current = child.GetActivity();
    const bool isGame = current.type == consts::nameOf(ActivityType::Games);
    if (const ActivityEntry* activity = consts::getActivityData(current.id)) {
        takeUp(*activity, isGame ? ActivityType::Games : ActivityType::Learn, current.level);
    } else {
        goBack();
    }
}

void ActivityHost::takeUp(const ActivityEntry& activity, ActivityType type, int levelIndex) {
    // The order matters from here on. The old run goes first, the entry must be set before
    // applyLevel() reads its levels, and the level before the menu shows it. The layers must exist
    // before the activity is made, since it is handed this host and may ask for them.
    tearDown();
    activityData_ = &activity;
    activityType_ = type;
    applyLevel(levelIndex);
    // Each activity starts from its own settings, whatever the one before it changed.
    app().physics().configure(app().module<HostedActivities>().physics(activity.id));
    app().physics().start();
    if (state_ == PlayState::Manual) addLevelMenu();
    reverseOverlayBehavior(false);
    scoreOverlay_->hide();
    buildLayers();

    activity_ = app().module<HostedActivities>().make(activity.id, *this);
    // There may be no activity for an id. The scene then still shows its scenery, and the methods
    // that can run without one test for it.
    if (activity_) activity_->start();
    resetWakeCheck();
    type == ActivityType::Learn ? app().music().playPracticeBackground() : app().music().playGameBackground();
}

void ActivityHost::tearDown() {
    // Both are still empty at the first activity, and the menu stays empty outside the Manual
    // mode. The menu needs its own removal because it lies in the foreground layer, not in the
    // run.
    if (run_) run_->remove();
    if (menu_) menu_->remove();
    activity_.reset();
    app().particleEffect().RemoveExistingEffects();
}

void ActivityHost::buildLayers() {
    laidOutFor_ = app().state().visible();
    run_ = view()->add();
    // The foreground layer was made earlier, in create(), so without this the new run would cover
    // the back button and the menu.
    run_->toBack();
    const auto scenery = run_->add();
    backgroundObjs_ = run_->add();
    interactive_ = run_->add();
    addScenery(app(), scenery, *activityData_, interactive_);
}

std::vector<Bounds> ActivityHost::controlBounds() const {
    std::vector<Bounds> bounds;
    for (const Ref<>& control : {backButton_, menu_}) {
        // A removed control can still be referred to, so being set is not enough; it must also be
        // alive.
        if (control && control->alive()) bounds.push_back(control->bounds());
    }
    return bounds;
}

void ActivityHost::addLevelMenu() {
    menu_ = fgLayer_->add<ExpandingDropMenu>(
        ExpandingDropMenuOptions{.levels = activityData_->diffLevels,
                                 .currentIndex = currLevelIndex_,
                                 .topRight = {app().state().maxContentX, app().state().sceneY},
                                 .canReset = [this] { return canReset(); },
                                 .onSelect = [this](int index) { changeLevel(index); }});
}

void ActivityHost::applyLevel(int index) {
    // The index can come from the child's record and need not fit this activity: with three
    // levels, 5 becomes 3 and 0 becomes 1. The entry must offer at least one level, or the clamp
    // has no valid range.
    currLevelIndex_ = std::clamp(index, 1, static_cast<int>(activityData_->diffLevels.size()));
    app().character().SetActivityLastLevel(currLevelIndex_);
}

void ActivityHost::changeLevel(int index) {
    applyLevel(index);
    if (!activity_) return;
    // A set that was about to end belongs to the old level; its delayed call would otherwise
    // complete a set just after the reset.
    setEnd_.cancel();
    if (currEffect_) currEffect_->restart();
    activity_->reset();
    resetWakeCheck();
}

Ref<AvatarEffect> ActivityHost::prepareEffect(AvatarEffectParams params) {
    // The set size is taken when the effect is made, so it is the size of the set for this
    // activity and mode.
    const AvatarHost host{.setSize = setSize(),
                          .onAnswerComplete = [this] { scoreOverlay_->onAnswerComplete(); },
                          .popQuestion = [this] { activity_->popQuestion(); },
                          .onSetComplete = [this] { onSetComplete(); },
                          .onAvatarTapped =
                              [this] {
                                  activity_->soundQuestion();
                                  resetWakeCheck();
                              }};
    return currEffect_ = interactive_->add<AvatarEffect>(std::move(params), host);
}

Ref<AvatarEffect> ActivityHost::showCompleteEffect(AvatarEffectParams params) {
    // A second call while the mascot is finishing gets the running effect back, so one board is
    // not celebrated or scored twice.
    if (currEffect_.get() && currEffect_->finishing()) return currEffect_;
    prepareEffect(asCelebration(std::move(params)));
    celebrate(app(), run_, 5 * currLevelIndex_);
    // The board has shown no question of its own, so one is entered unseen before its right answer
    // is reported. The effect must also be in place by now, as onCorrectAnswer() steps it.
    scoreOverlay_->onPopQuestion(ScoreOverlay::Show::Unseen);
    onCorrectAnswer();
    return currEffect_;
}

void ActivityHost::onPopQuestion() { scoreOverlay_->onPopQuestion(); }

void ActivityHost::onCorrectAnswer() {
    // Answers that come while the set is ending do not count, neither for the mascot nor for the
    // stars.
    if (setIsEnding()) return;
    if (currEffect_) {
        // The mascot counts the answers and calls onSetComplete() itself. Without one, a single
        // right answer makes the set, which ends a second later; until then setEnd_ is active and
        // holds off further answers.
        currEffect_->stepSpecificEffect();
    } else {
        setEnd_ = run_->after(1s, [this] { onSetComplete(); });
    }
    scoreOverlay_->onCorrectAnswer();
}

void ActivityHost::onWrongAnswer() {
    if (!setIsEnding()) scoreOverlay_->onWrongAnswer();
}

void ActivityHost::reverseOverlayBehavior(bool reversed) { scoreOverlay_->reverseBehavior(reversed); }

void ActivityHost::onSetComplete() {
    ++setsCompleted_;
    if (state_ == PlayState::Manual || state_ == PlayState::AutoSingleAct) return activity_->popQuestion();
    // The counter holds the activities picked so far, the current one included. Were
    // testPracticeNum 5, the sets of picks 1 to 4 would lead to another activity and the fifth to
    // the summary.
    if (state_ == PlayState::Auto || picker_.practiceCounter() < consts::testPracticeNum) return takeUpNext();

    const auto [stars, questions, correct] = score();
    app().navigation().gotoScene(consts::testSummaryPage,
                                 {.starCount = stars, .qCount = questions, .correctCount = correct}, kSummaryFade);
}

void ActivityHost::resetWakeCheck() { armIdleHint(kIdleTime); }

void ActivityHost::armIdleHint(Millis delay) {
    // Only one hint may be pending, so the old timer goes before a new one starts. The timer
    // belongs to the run layer and so lasts no longer than the activity.
    idleTimer_.cancel();
    idleTimer_ = run_->after(delay, [this] { showIdleHint(); });
}

// The next hint is counted from the end of this one's wiggle.
void ActivityHost::showIdleHint() {
    // Without a sample nothing wiggles, but the timer is still set again, so a later hint can find
    // one.
    const Ref<> sample = activity_ ? activity_->getSampleObj() : Ref<>{};
    if (sample) utils::rotateTransition(*sample, sample, 20);
    armIdleHint(sample ? kIdleTime + utils::kFeedbackTime : kIdleTime);
}

bool ActivityHost::setIsEnding() const { return (currEffect_.get() && currEffect_->finishing()) || setEnd_.active(); }

// Without an activity nothing can be busy, and the back button must still work.
bool ActivityHost::canReset() const { return !activity_ || activity_->canReset(); }

void ActivityHost::goBack() {
    if (!canReset()) return;
    app().state().runMode = false;
    // The activity hears of the leaving before the navigation starts, while its layers are still
    // there.
    if (activity_) activity_->onButtonBack();

    Navigation& navigation = app().navigation();
    navigation.returnTo(navigation.backTargetFrom(params().fromScene));
}

}  // namespace plimble
