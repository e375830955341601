/*
 * Drives a TraceObject with a simulated finger and checks the signals it sends, the paint it lays
 * and the checkpoints it shows. The fixture's make() has to come first, because the finger helpers
 * convert local points through the trace it stores. The down, move and up helpers send an event
 * and then step a frame, so the object can react before the next check. Signals land as text in
 * one list, heard, in order of arrival.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "activities/words/trace/TraceObject.h"
#include "app/AppState.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "harness/AppTest.h"
#include "harness/players/DotsPlayer.h"
#include "harness/players/TracePlayer.h"

namespace plimble {
namespace {

using testing::ElementsAre;

/// Checkpoints 100 apart along a line, and a second stroke of one checkpoint.
const TraceStrokes kLine{{{0, 0}, {100, 0}, {200, 0}}, {{0, 100}}};

class Trace : public AppTest {
protected:
    // Replaces the scene and the trace but leaves heard as it was, so a test that calls it twice
    // still has the earlier entries. Logged strokes count from 1, dots from 0.
    Ref<TraceObject> make(TraceStrokes dots = kLine, int iteration = 1, double scale = 1) {
        scene = &blankScene();
        trace = TraceObject::make(*scene, scene->view(),
                                  {.dots = std::move(dots), .iteration = iteration, .scale = scale, .name = "a"});
        trace->dotReached.connect(
            *scene, [this](int stroke, int dot) { heard.push_back(fmt::format("dot {}.{}", stroke, dot)); });
        trace->offPath.connect(*scene, [this] { heard.push_back("off"); });
        trace->strokeCompleted.connect(*scene,
                                       [this](int stroke) { heard.push_back(fmt::format("stroke {}", stroke)); });
        trace->traceCompleted.connect(*scene, [this] { heard.push_back("done"); });
        wait(1s);  // the first stroke's checkpoints have shown
        return trace;
    }

    Vec2 at(Vec2 local) const { return trace->toScreen(local); }
    void down(Vec2 local) {
        engine().input().fingerDown(1, at(local));
        driver().step();
    }
    void move(Vec2 local) {
        engine().input().fingerMoved(1, at(local));
        driver().step();
    }
    void up(Vec2 local) {
        engine().input().fingerUp(1, at(local));
        driver().step();
    }
    /// A brisk finger, a few units a frame.
    void stroke(Vec2 from, Vec2 to) { players::strokeTo(*this, 1, at(from), at(to)); }

    int paintedBlobs() {
        int count = 0;
        for (const Ref<>& child : trace->children()) {
            if (child->id() == "strokePaint") count += static_cast<int>(child.as<Group>()->children().size());
        }
        return count;
    }
    std::vector<double> alphas(int stroke) {
        std::vector<double> values;
        for (const TraceCheckpoint& each : trace->checkpoints())
            if (each.strokeNumber == stroke) values.push_back(each.image->alpha());
        return values;
    }

    TrackedScene* scene = nullptr;
    Ref<TraceObject> trace;
    std::vector<std::string> heard;
};

TEST_F(Trace, AStrokeStartsOnlyWithinThirtyUnitsOfItsStartMarker) {
    // The limit itself lies outside: 29.9 starts a stroke, 30 does not.
    for (const auto& [distance, starts] : std::vector<std::pair<double, bool>>{{29.9, true}, {30, false}, {0, true}}) {
        make();
        down({-distance, 0});
        EXPECT_EQ(trace->tracing(), starts) << distance;
        EXPECT_EQ(static_cast<bool>(trace->dragger()), starts) << distance;
    }
}

TEST_F(Trace, EachStrokeReportsItsCheckpointsTheLastTwiceThenItselfAndTheLastStrokeTheWholeTrace) {
    make();
    down({0, 0});
    stroke({0, 0}, {200, 0});
    // Dot 0 is where the finger went down and is not reported here. Dot 1.2 comes once when it is
    // reached and again when the stroke ends.
    EXPECT_THAT(heard, ElementsAre("dot 1.1", "dot 1.2", "dot 1.2", "stroke 1"));
    EXPECT_FALSE(trace->tracing()) << "coming within 0.3 of the last checkpoint's width ends the stroke";
    EXPECT_FALSE(trace->dragger());
    up({200, 0});
    EXPECT_EQ(trace->currentStroke(), 2);

    heard.clear();
    down({0, 100});
    up({0, 100});
    // With a single checkpoint the start is also the end, so index 0 is reported, then the stroke,
    // then the whole trace.
    EXPECT_THAT(heard, ElementsAre("dot 2.0", "stroke 2", "done"));
    EXPECT_TRUE(trace->done());

    // Done: touches change nothing, and the paint stays.
    const int blobs = paintedBlobs();
    down({0, 0});
    stroke({0, 0}, {200, 0});
    up({200, 0});
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(paintedBlobs(), blobs);
}

TEST_F(Trace, AStrokeEndedNearItsLastCheckpointIsPaintedOnToItsEnd) {
    const auto painted = [&](Vec2 local) {
        for (const Ref<>& child : trace->children()) {
            if (child->id() != "strokePaint") continue;
            for (const Ref<>& part : child.as<Group>()->children())
                if (part->bounds().contains(at(local))) return true;
        }
        return false;
    };
    make();
    down({0, 0});
    // The last checkpoint is 60 wide, so 0.3 of it is 18 and a finger 16 away has arrived. Paint
    // ending at the finger would reach 184 + 15 = 199; ending at the checkpoint it reaches 215,
    // between the two points tested below.
    stroke({0, 0}, {184, 0});
    ASSERT_EQ(trace->currentStroke(), 2) << "16 short of the last checkpoint ends the stroke";
    // The paint's round end lies 15 beyond the checkpoint, not beyond the finger.
    EXPECT_TRUE(painted({210, 0}));
    EXPECT_FALSE(painted({220, 0}));
}

TEST_F(Trace, AFingerMayWanderUnderTwoAndAHalfSegmentsFromBothEndsOfItsSegment) {
    make();
    down({0, 0});
    move({-159.9, 0});  // 259.9 from the next checkpoint
    EXPECT_TRUE(trace->tracing());
    // Here the finger is 160 from the checkpoint behind it and 260 from the next, 2.6 times the
    // segment's length of 100. Being exactly at the limit already counts as off the path.
    move({-160, 0});
    EXPECT_FALSE(trace->tracing());
    EXPECT_THAT(heard, ElementsAre("off"));
    EXPECT_EQ(paintedBlobs(), 0) << "the attempt's paint goes";
    EXPECT_FALSE(trace->dragger());

    // Past the last checkpoint, 156 (2.6 times its width) away loses the whole stroke.
    heard.clear();
    up({-160, 0});
    down({0, 0});
    // Stopping at 160 leaves 40 to the last checkpoint: near enough to reach it, hence dot 1.2
    // once, but outside the 18 that would end the stroke.
    stroke({0, 0}, {160, 0});
    EXPECT_THAT(heard, ElementsAre("dot 1.1", "dot 1.2"));
    move({200, 155.9});
    EXPECT_TRUE(trace->tracing());
    move({200, 156});
    EXPECT_FALSE(trace->tracing());
    EXPECT_EQ(trace->currentStroke(), 1);

    // Lifting there, short of the end but nearer than that, completes it.
    up({200, 156});
    down({0, 0});
    stroke({0, 0}, {160, 0});
    up({160, 0});
    EXPECT_EQ(trace->currentStroke(), 2);
}

TEST_F(Trace, LiftingBeforeTheLastCheckpointLosesTheAttemptAndShowsTheStrokeAgainAtOnce) {
    make();
    EXPECT_THAT(alphas(2), ElementsAre(0)) << "only the first stroke shows";
    down({0, 0});
    // At 120 the last checkpoint is 80 away, outside the reach of 70, so the lift below finds it
    // unreached and the attempt is given up.
    stroke({0, 0}, {120, 0});
    EXPECT_THAT(heard, ElementsAre("dot 1.1"));
    EXPECT_GT(paintedBlobs(), 0);
    wait(300ms);
    EXPECT_THAT(alphas(1), ElementsAre(0, 0, 1)) << "what is reached hides";
    up({120, 0});
    EXPECT_THAT(heard, ElementsAre("dot 1.1", "off"));
    EXPECT_EQ(paintedBlobs(), 0);
    wait(400ms);
    EXPECT_THAT(alphas(1), ElementsAre(1, 1, 1)) << "together, with no stagger";
}

TEST_F(Trace, MovesShorterThanAQuarterOfTheInkNeitherPaintNorReach) {
    make();
    down({0, 0});
    move({25, 0});
    const int blobs = paintedBlobs();
    // Distance counts from the last painted point at 25, not from the previous event: 31 gives 6,
    // and 32.5 gives 7.5, a quarter of the 30 wide ink, still too short. At 40 it is 15, so a blob
    // is laid and the checkpoint 60 away is reached.
    move({31, 0});
    move({32.5, 0});  // within the start marker's 70 of the next checkpoint, but only 7.5 from the last point painted
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(paintedBlobs(), blobs);
    move({40, 0});
    EXPECT_THAT(heard, ElementsAre("dot 1.1"));
    EXPECT_GT(paintedBlobs(), blobs);
}

TEST_F(Trace, AnInactiveObjectShowsNoCheckpointsIgnoresAStartAndEndsATraceInProgress) {
    make();
    trace->isActive = false;
    wait(100ms);
    for (const TraceCheckpoint& each : trace->checkpoints()) EXPECT_FALSE(each.image->visible());
    down({0, 0});
    EXPECT_FALSE(trace->tracing());
    up({0, 0});

    trace->isActive = true;
    down({0, 0});
    EXPECT_TRUE(trace->tracing());
    trace->isActive = false;
    move({1, 0});
    EXPECT_THAT(heard, ElementsAre("off"));
}

TEST_F(Trace, StampsAreListedOnePerBlobAndThoseOfAnAttemptGivenUpLeaveTheScreen) {
    make(kLine, 2);
    down({0, 0});
    stroke({0, 0}, {120, 0});
    // Stamps given up stay in the list as empty references, so laid marks where the next attempt's
    // entries begin.
    const std::size_t laid = trace->players.size();
    EXPECT_GT(laid, 2u);
    up({120, 0});
    EXPECT_EQ(trace->players.size(), laid);
    for (const Ref<Image>& stamp : trace->players) EXPECT_FALSE(stamp);

    down({0, 0});
    stroke({0, 0}, {200, 0});
    up({200, 0});
    down({0, 100});
    up({0, 100});
    ASSERT_TRUE(trace->done());
    // One for the first blob, one for each long enough move, and the last blob of each stroke.
    const std::size_t kept = trace->players.size() - laid;
    // Integer division makes 200 / 12 equal 16, so the sum is 1 + 16 + 1 + 2 = 20.
    EXPECT_EQ(kept, 1 + 200 / 12 + 1 + 2u);
    for (std::size_t i = laid; i < trace->players.size(); ++i) EXPECT_TRUE(trace->players[i]);
}

TEST_F(Trace, LeavingMidStrokeTakesTheDraggerAwayFromAboveTheNextScene) {
    make();
    down({0, 0});
    move({20, 0});
    // The dragger hangs on the stage, not in the scene, so it does not go with the scene by
    // itself. It has to be taken away both on a scene change and when the trace alone is removed.
    const Ref<Image> dragger = trace->dragger();
    ASSERT_TRUE(dragger);
    EXPECT_EQ(dragger->parent(), engine().stage().get());
    blankScene();
    EXPECT_FALSE(dragger);

    make();
    down({0, 0});
    const Ref<Image> another = trace->dragger();
    trace->remove();
    EXPECT_FALSE(another);
}

TEST_F(Trace, WithoutCheckpointsNoObjectIsMadeAndAStrokeWithoutAnyIsPassedOver) {
    TrackedScene& blank = blankScene();
    EXPECT_FALSE(TraceObject::make(blank, blank.view(), {.iteration = 1}));

    // The empty first stroke is dropped and the next one takes its number, hence stroke 1 in the
    // log.
    make({{}, {{0, 0}}});
    EXPECT_EQ(trace->strokeCount(), 1);
    down({0, 0});
    up({0, 0});
    EXPECT_THAT(heard, ElementsAre("dot 1.0", "stroke 1", "done"));
}

}  // namespace
}  // namespace plimble
