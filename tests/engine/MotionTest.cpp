/*
 * Checks tweens, timers, sequences and owners against the engine's clock, and what the engine
 * foretells about coming frames. The note helper makes callbacks that log a word and the time, so
 * a single list shows what ran, in what order and when. The later tests ask how long the picture
 * will stay the same, and whether a change comes from idle scenery alone or needs a picture at
 * once. Before such a question the pending picture is taken with takeNeedsDrawing, since it would
 * otherwise hide the answer.
 */
#include <cmath>

#include "engine/display/Sprite.h"
#include "engine/motion/Clock.h"
#include "engine/motion/Scheduler.h"
#include "engine/render/Textures.h"
#include "engine/scenes/SceneManager.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;

class Motion : public EngineTest {
protected:
    // The time is read when the callback runs, not when it is made.
    Callback note(const char* what) {
        return [=, this] { log.push_back(what + std::to_string(std::lround(engine.clock().now().count()))); };
    }

    Ref<Block> block = stage->add<Block>();
    std::vector<std::string> log;
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Linear has to stay the last curve of the enumeration, or those after it go untested.
    for (int curve = 0; curve <= static_cast<int>(Ease::Linear); ++curve) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(ease(Ease{curve}, i / 1000.0), ease(Ease{curve}, (i + 1) / 1000.0), 0.05) << curve;
        }
    }
    EXPECT_DOUBLE_EQ(ease(Ease::OutQuad, 0.5), 0.75);
    // This curve shoots past its end and comes back.
    EXPECT_GT(ease(Ease::OutBack, 0.7), 1);
    EXPECT_EQ(ease(Ease::ThereAndBack, 0.5), 1);
    EXPECT_EQ(ease(Ease::ThereAndBack, 1), 0);
}

TEST_F(Motion, ATweenReadsItsStartAfterTheDelayAndEndsExactly) {
    owner.tween(block,
                {.dx = 0.1, .alpha = 0.3, .delay = 100ms, .onStart = note("start "), .onComplete = note("end ")});
    wait(50ms);
    // Set during the delay, so the tween must start from 7 and not from the position it was
    // created at.
    block->setX(7);
    wait(300ms);
    // At 350ms, 250 of the tween's 500ms have passed: half of 0.1 on top of 7.
    EXPECT_NEAR(block->x(), 7.05, 1e-9);
    wait(1s);
    // Compared exactly: the end value is set as such, not reached by adding up small steps.
    EXPECT_EQ(block->x(), 7 + 0.1);
    EXPECT_EQ(block->alpha(), 0.3);
    EXPECT_THAT(log, ElementsAre("start 100", "end 600"));
}

TEST_F(Motion, AFromTweenJumpsAtOnceAndIterationsRepeat) {
    owner.tween(block, {.scale = 3, .time = 100ms, .iterations = 3, .from = true, .onComplete = note("")});
    // The object takes on the given scale at once and runs back to the one it had.
    EXPECT_EQ(block->yScale(), 3);
    wait(1s);
    EXPECT_EQ(block->yScale(), 1);
    // Three runs of 100ms complete once, at the end of the last.
    EXPECT_THAT(log, ElementsAre("300"));
}

TEST_F(Motion, ATweenInStepsMovesItsObjectOnlyAtEachStepAndEndsExactly) {
    owner.tween(block, {.x = 100, .time = 1s, .every = 100ms, .iterations = 2});
    engine.takeNeedsDrawing();
    std::vector<double> pictured;
    for (int frame = 0; frame < 150; ++frame) {
        engine.step();
        if (engine.takeNeedsDrawing()) pictured.push_back(block->x());
    }
    // Each run shows its start, nine steps and its end, where it would otherwise ask for sixty pictures.
    EXPECT_GE(pictured.size(), 19);
    EXPECT_LE(pictured.size(), 22);
    // Ten steps over a distance of 100 put each picture on a multiple of 10.
    for (const double x : pictured) EXPECT_NEAR(x, 10 * std::round(x / 10), 1e-9);
    EXPECT_EQ(block->x(), 100);
}

TEST_F(Motion, AnOwnerPausesResumesAndCancelsItsPartsToo) {
    // An owner made from another is part of it: what is done to the whole applies to its jobs too.
    Owner part{owner};
    part.every(100ms, note("tick "));
    const Callback guarded = part.guard(note("guarded "));
    owner.tween(block, {.x = 9, .tag = "doomed", .onComplete = note("tween ")});
    owner.cancelTagged("doomed");
    wait(150ms);
    // At 150 the next tick is 50ms away. The pause keeps that rest, so the tick comes at 1200,
    // 50ms after the resume at 1150.
    owner.pauseAll();
    wait(1s);
    guarded();
    owner.resumeAll();
    wait(100ms);
    owner.cancelAll();
    // After the cancel, the guarded callback does nothing when called.
    guarded();
    wait(1s);
    EXPECT_THAT(log, ElementsAre("tick 100", "guarded 1150", "tick 1200"));
    EXPECT_EQ(engine.scheduler().count(Job::Kind::Timer), 0);
}

TEST_F(Motion, CallbacksMayCancelRemoveAndDestroyWhatIsRunning) {
    auto doomed = std::make_unique<Owner>(engine);
    // Declared ahead of the tween because its callback refers to it; the timer itself is assigned
    // further down.
    Task later;
    doomed->tween(block, {.x = 1, .onComplete = [&] {
                              later.cancel();
                              block->remove();
                              // This destroys the owner of the callback that is running, and the
                              // lines after it must still work.
                              doomed.reset();
                              note("first ")();
                          }});
    later = owner.after(500ms, note("timer "));
    // The other jobs are due in the same frame as the first tween. None may run, since it has
    // cancelled the timer, removed the block and destroyed the owner.
    owner.tween(block, {.y = 1, .onComplete = note("second ")});
    doomed->after(500ms, note("doomed "));
    wait(1s);
    // Resuming a cancelled task must not revive it.
    later.resume();
    EXPECT_THAT(log, ElementsAre("first 500"));
}

TEST_F(Motion, ASequenceRunsItsStepsInTurn) {
    owner.sequence()
        .tween(block, {.dx = 10, .time = 100ms})
        .alongside(block, {.dy = 5, .time = 200ms})
        .call(note("moved "))
        .until([this](Callback done) { owner.after(300ms, done); })
        .call(note("heard "))
        .wait(100ms)
        .repeat(2);
    wait(2s);
    // Both runs move by the same offsets, so they add up. The marks of the second run lie 600ms
    // after those of the first, 200 + 300 + 100, so the frame by which "heard" comes late does not
    // build up.
    EXPECT_EQ(block->position(), (Vec2{20, 10}));
    EXPECT_THAT(log, ElementsAre("moved 200", "heard 517", "moved 800", "heard 1117"));
}

TEST_F(Motion, ASequenceEndsWithTheObjectOfItsTween) {
    const Task task = owner.sequence().tween(block, {.x = 10}).call(note("done "));
    wait(100ms);
    block->remove();
    wait(1s);
    // A removed object ends the whole sequence, and the steps after its tween do not run.
    EXPECT_FALSE(task.active());
    EXPECT_TRUE(log.empty());
}

TEST_F(Motion, AnErrorInOneCallbackIsReportedAndTheRestGoOn) {
    expectedErrors = 1;
    // Both timers fall due in the same frame. The throw from the first must not keep the second
    // from running.
    owner.after(50ms, [] { throw std::runtime_error("oops"); });
    owner.after(50ms, note(""));
    wait(100ms);
    EXPECT_THAT(log, ElementsAre("50"));
}

}  // namespace
}  // namespace plimble

namespace plimble {
namespace {

/// The frames that the engine foretells to change nothing may wait and run together: none of them may run a callback.
TEST_F(Motion, FramesForetoldToBeSteadyChangeNothingUntilTheOneThatDoes) {
    engine.takeNeedsDrawing();
    EXPECT_EQ(engine.steadyFor(), Millis::max());
    owner.every(100ms, note("every "), 2);
    owner.after(250ms, note("after "));
    const Millis step = engine.clock().frameTime();
    int steadyFrames = 0;
    while (engine.clock().now() < 400ms) {
        // Capped at a second, because Millis::max() divided by the frame time would not fit into
        // an int.
        const Millis steady = std::min(engine.steadyFor(), Millis{1s});
        // The number of frames before the one that changes something: at sixty frames a second,
        // 100ms gives 6 - 1 = 5. The 1e-6 keeps a rounding error from turning 6 into 7, which
        // would count the changing frame among the quiet ones. A steady time of zero gives -1, and
        // the loop below does not run.
        const auto waiting = static_cast<int>(std::ceil(steady / step - 1e-6)) - 1;
        const std::size_t logged = log.size();
        for (int frame = 0; frame < waiting; ++frame) engine.step();
        ASSERT_EQ(log.size(), logged) << engine.clock().now().count();
        steadyFrames += std::max(0, waiting);
        // The frame in which something may happen. Its picture is taken afterwards, or the next
        // steady time would be zero.
        engine.step();
        engine.takeNeedsDrawing();
    }
    EXPECT_THAT(log, ElementsAre("every 100", "every 200", "after 250"));
    EXPECT_GT(steadyFrames, 15);

    // Motion and a picture to draw are never steady.
    block->tween({.x = 5, .time = 100ms});
    EXPECT_EQ(engine.steadyFor(), Millis{});
    wait(200ms);
    engine.takeNeedsDrawing();
    EXPECT_EQ(engine.steadyFor(), Millis::max());
    block->setX(1);
    EXPECT_EQ(engine.steadyFor(), Millis{});
}

/// A sky that drifts in steps, as the activities' sun and clouds do, lets the frames between its steps wait: none of
/// them may move anything, and every change comes in the same frame as when each frame is run on time.
TEST_F(Motion, MotionInStepsAndWaitsAreSteadyBetweenTheirSteps) {
    const Millis step = engine.clock().frameTime();
    // Plays the same four seconds either frame by frame or with the foretold frames run together,
    // and returns the frames that changed something, counted from the start, and the number of
    // quiet ones. Counting from the start lets the two runs be compared though they begin at
    // different times.
    const auto drift = [&](bool waits) {
        const Millis start = engine.clock().now();
        const Ref<Block> sun = stage->add<Block>();
        const Ref<Block> cloud = stage->add<Block>();
        // Ends with this call and stops the endless sequence of the sun, so the next run starts
        // clean.
        Owner sky{owner};
        sky.sequence()
            .tween(sun, {.y = 10, .time = 1s, .every = 100ms})
            .tween(sun, {.y = -10, .time = 1s, .every = 100ms})
            .repeat();
        sky.sequence()
            .tween(cloud, {.x = 50, .time = 1s, .delay = 250ms, .every = 100ms})
            .wait(300ms)
            .tween(cloud, {.x = 0, .time = 1s, .every = 100ms, .iterations = 2})
            .call(note("drifted "));
        engine.takeNeedsDrawing();
        std::vector<long> changes;
        int steadyFrames = 0;
        while (engine.clock().now() - start < 4s) {
            const Millis steady = waits ? std::min(engine.steadyFor(), Millis{1s}) : Millis{};
            const auto waiting = static_cast<int>(std::ceil(steady / step - 1e-6)) - 1;
            const Vec2 before[]{sun->position(), cloud->position()};
            for (int frame = 0; frame < waiting; ++frame) {
                engine.step();
                // Positions are compared as well, so that a move which forgot to ask for a picture
                // is caught too.
                EXPECT_FALSE(engine.takeNeedsDrawing() || sun->position() != before[0] ||
                             cloud->position() != before[1])
                    << engine.clock().now().count();
            }
            steadyFrames += std::max(0, waiting);
            engine.step();
            if (engine.takeNeedsDrawing()) changes.push_back(std::lround((engine.clock().now() - start) / step));
        }
        sun->remove();
        cloud->remove();
        return std::pair{changes, steadyFrames};
    };
    const auto [everyFrame, none] = drift(false);
    const auto [waiting, steadyFrames] = drift(true);
    EXPECT_EQ(waiting, everyFrame);
    // The sun alone takes ten steps a second for four seconds.
    EXPECT_GE(everyFrame.size(), 40);
    // Of the 240 frames, only those of a step, the start of a leg and the end of the wait are run on time.
    EXPECT_GT(steadyFrames, 150);
    // The cloud is finished after 250 + 1000 + 300 + 2000 = 3550ms, so each run logs its end once.
    EXPECT_EQ(log.size(), 2);
}

/// What a frame of logic asks of the next picture: nothing, only idle scenery, or a picture at once.
enum class Asks { Nothing, IdleScenery, Picture };

class IdleScenery : public Motion {
protected:
    Asks stepAndAsk() {
        engine.step();
        // The question about idle changes comes first, because taking the picture clears the
        // request. The call afterwards clears it in the idle case, where the condition has not
        // done so.
        const Asks asks = engine.onlyIdleChanged()    ? Asks::IdleScenery
                          : engine.takeNeedsDrawing() ? Asks::Picture
                                                      : Asks::Nothing;
        engine.takeNeedsDrawing();
        return asks;
    }
};

TEST_F(IdleScenery, IsWhatEndlessMotionAndWhatItStartsChange) {
    engine.takeNeedsDrawing();
    EXPECT_EQ(stepAndAsk(), Asks::Nothing);

    const Ref<Block> bobbing = stage->add<Block>();
    // Repeating without a count makes the motion endless, and that is what makes it idle.
    owner.sequence().tween(bobbing, {.y = 10, .time = 1s}).tween(bobbing, {.y = 0, .time = 1s}).repeat();
    engine.takeNeedsDrawing();
    EXPECT_EQ(stepAndAsk(), Asks::IdleScenery);

    // What a tap starts is shown at once, even with idle scenery about.
    block->tween({.x = 50, .time = 100ms});
    EXPECT_EQ(stepAndAsk(), Asks::Picture);
    wait(200ms);
    engine.takeNeedsDrawing();
    EXPECT_EQ(stepAndAsk(), Asks::IdleScenery);

    // A job that starts within idle motion is idle too, when it runs later.
    {
        // While this object lives, whatever is started counts as idle. The tween keeps that mark
        // after the block has ended.
        const Engine::IdleMotion idle(engine, true);
        block->tween({.x = 0, .time = 100ms});
    }
    engine.takeNeedsDrawing();
    EXPECT_EQ(stepAndAsk(), Asks::IdleScenery);
}

/// Starts a tween of its own.
class BusyScene : public Scene {
public:
    using Scene::Scene;

private:
    void create() override { view()->add<Block>()->tween({.x = 100, .time = 1s}); }
};

TEST_F(IdleScenery, IsNotWhatASceneThatItAskedForDoes) {
    const Ref<Block> bobbing = stage->add<Block>();
    owner.sequence()
        .tween(bobbing, {.y = 10, .time = 100ms})
        .call([this] { engine.scenes().go("busy", [this] { return std::make_unique<BusyScene>(engine); }); })
        .repeat();
    wait(150ms);
    engine.takeNeedsDrawing();
    EXPECT_EQ(stepAndAsk(), Asks::Picture);
    engine.scenes().clear();
}

TEST_F(IdleScenery, IsWhatASpriteThatLoopsForEverShows) {
    const ImageSheet sheet = ImageSheet::uniform(engine.textures().fromBitmap(Bitmap(40, 10)), {10, 10}, 4);
    const auto looping = stage->add<Sprite>(sheet, std::vector<SpriteSequence>{{.count = 4, .time = 100ms}});
    looping->play();
    engine.takeNeedsDrawing();
    // Four images in 100ms change every 25ms, so one change falls within this wait, and its
    // request stays until it is taken.
    wait(30ms);
    EXPECT_EQ(stepAndAsk(), Asks::IdleScenery);

    const auto once = stage->add<Sprite>(sheet, std::vector<SpriteSequence>{{.count = 4, .time = 100ms, .loops = 1}});
    once->play();
    engine.takeNeedsDrawing();
    wait(30ms);
    // The looping sprite still runs, but one that ends is enough to need a picture at once.
    EXPECT_EQ(stepAndAsk(), Asks::Picture);
}

TEST_F(IdleScenery, AHiddenObjectAsksForNoPictureUntilItShows) {
    engine.takeNeedsDrawing();
    block->setVisible(false);
    // Hiding needs one picture itself, to clear the object from the screen.
    EXPECT_EQ(stepAndAsk(), Asks::Picture);
    block->moveBy({10, 0});
    block->setRotation(20);
    EXPECT_EQ(stepAndAsk(), Asks::Nothing);
    block->setVisible(true);
    // One picture shows the object with the move and the turn made while it was hidden.
    EXPECT_EQ(stepAndAsk(), Asks::Picture);
}

}  // namespace
}  // namespace plimble
