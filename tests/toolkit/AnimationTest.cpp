/*
 * Runs the toolkit's animations on a rectangle in a blank scene and checks its pose at chosen
 * moments. Time moves only when a test waits, so poses can be compared exactly at the ends of
 * their legs. A shared counter shows whether callbacks came, and how often. The last test needs no
 * scene and checks the angle functions alone.
 */
#include "app/AppState.h"
#include "app/consts/Playroom.h"
#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "harness/AppTest.h"
#include "toolkit/SceneTasks.h"
#include "toolkit/animation/AnimatedText.h"
#include "toolkit/animation/Geometry.h"
#include "toolkit/animation/Runners.h"
#include "toolkit/animation/ToyMoves.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

constexpr Vec2 kHome{400, 300};

class AnimationTest : public AppTest {
protected:
    /// What `read` gives after each of the times in turn.
    std::vector<double> sample(double (Node::*read)() const, const std::vector<Millis>& times) {
        std::vector<double> values;
        for (const Millis time : times) {
            // The times add up: three of 150ms read the pose at 150, 300 and 450ms.
            wait(time);
            values.push_back((box.get()->*read)());
        }
        return values;
    }

    TrackedScene& scene = blankScene();
    // Declared after the scene, since members are initialised in order and this one uses it.
    Ref<> box = scene.view()->add<Rect>(Size{100, 80}).at(kHome);
    int completions = 0;
    Callback count = [this] { ++completions; };
};

TEST_F(AnimationTest, FeedbackPassesThroughItsThreePosesAndThenCallsBack) {
    utils::rotateTransition(scene, box, 20).call(count);
    // One turn each way by the full angle, then back to none.
    EXPECT_THAT(sample(&Node::rotation, {150ms, 150ms, 150ms}), ElementsAre(20, -20, 0));

    utils::scaleTransition(scene, box, 2, 0.5, {.time = 600ms, .firstLeg{.dy = -40}}).call(count);
    // Around the target of 2 with a swing of 0.5, the legs take a quarter, a half and a quarter of
    // the 600ms.
    EXPECT_THAT(sample(&Node::yScale, {150ms, 300ms, 150ms}), ElementsAre(1.5, 2.5, 2));
    // The first leg's shift of -40 is not undone by the later ones.
    EXPECT_EQ(box->y(), kHome.y - 40);

    utils::moveTransition(scene, box, {600, 100}, {30, 0}, {.time = 900ms, .sound = ""}).call(count);
    // The box passes the target by 30, falls short of it by 30 and then settles, with two thirds
    // of the time spent on the way there.
    EXPECT_THAT(sample(&Node::x, {600ms, 150ms, 150ms}), ElementsAre(630, 570, 600));

    utils::bounceTransition(scene, box, {200, 100}, {0, 10}, {.time = 900ms}).call(count);
    // Here the three legs are equally long.
    EXPECT_THAT(sample(&Node::y, {300ms, 300ms, 300ms}), ElementsAre(110, 90, 100));

    EXPECT_EQ(completions, 4);
    EXPECT_THAT(takeSounds(), testing::AllOf(Contains("blup3"), Contains("jump"), testing::Not(Contains("draw"))));
}

TEST_F(AnimationTest, SwingsAlternateUntilTheyAreCountedOutOrCancelled) {
    utils::transitionObjRepeat(scene, box, {.scale = 1, .offset{10, 0}, .time = 100ms, .count = 3}).call(count);
    // The third swing is the last, and the box stays out at 410 rather than going home.
    EXPECT_THAT(sample(&Node::x, {100ms, 100ms, 100ms, 500ms}), ElementsAre(410, 390, 410, 410));
    EXPECT_EQ(completions, 1);

    const Task pulse = utils::scaleButton(scene, box, {.scale = 0.5, .time = 100ms});
    EXPECT_THAT(sample(&Node::xScale, {100ms, 100ms, 100ms, 100ms}), ElementsAre(0.5, 1, 0.5, 1));
    // Left running, the pulse would go on changing the scale that the sway is checked for below.
    pulse.cancel();

    const Task sway = utils::rotateButton(box, {.rotate = true, .bob = true, .speed = 20});
    // Each pair of samples takes 3s and ends where the next pair can start on the same swing, so
    // three properties are read one after the other.
    EXPECT_THAT(sample(&Node::rotation, {1500ms, 1500ms}), ElementsAre(30, -30));
    EXPECT_THAT(sample(&Node::y, {1500ms, 1500ms}), ElementsAre(280, 320));
    // These scales carry rounding errors, hence DoubleEq.
    EXPECT_THAT(sample(&Node::xScale, {1500ms, 1500ms}), Pointwise(DoubleEq(), {0.6, 0.9}));
    box->remove();
    // The task ends with its object, without a cancel.
    EXPECT_FALSE(sway.active());
}

TEST_F(AnimationTest, AHopDipsFirstToTheRightAndRisesFirstToTheLeft) {
    for (const double way : {1, -1}) {
        // The hops end at (640, 350) and (160, 350).
        const Vec2 to = kHome + Vec2{way * 240, 50};
        utils::runBounceTransition(scene, box, kHome, to).call(count);
        wait(250ms);
        // Half of the 240 across is done after 250ms.
        EXPECT_EQ(box->x(), kHome.x + way * 120);
        // y grows downwards, so the product is positive for a dip on the way right and for a rise
        // on the way left.
        EXPECT_GT((box->y() - kHome.y) * way, 70);
        wait(300ms);
        EXPECT_EQ(box->position(), to);
    }
    EXPECT_EQ(completions, 2);

    utils::runBounceTransition(scene, box, kHome, {800, 300}).call(count);
    wait(100ms);
    box->remove();
    wait(2s);
    // A hop whose object goes away midway never calls back, so the count stays at two.
    EXPECT_EQ(completions, 2);
}

TEST_F(AnimationTest, EveryToyMoveComesHomeAndNoneStartsDuringAnother) {
    // Twice over, as the hops have two ways back.
    for (int round = 0; round < 2; ++round) {
        // The first action in the list is left out.
        for (const std::string_view action : std::span{consts::toyActions}.subspan(1)) {
            SCOPED_TRACE(action);
            // A mirrored, enlarged and tilted start shows that a move restores the pose it found,
            // not a default one.
            box.with({.xScale = -2, .yScale = 2, .rotation = 10});
            completions = 0;
            utils::moveObjectFromPosition(scene, box, action, {.time = 400ms, .onComplete = count});
            // Asked for while the first move runs, this must do nothing. Were it to start, its
            // callback would make the count 2 or its quarter turn would spoil the rotation.
            utils::moveObjectFromPosition(scene, box, "rotate90", {.time = 10ms, .onComplete = count});
            ASSERT_TRUE(waitUntil([this] { return completions > 0; }));
            // Leaves time for a stray second callback to show.
            wait(100ms);

            EXPECT_EQ(completions, 1);
            EXPECT_EQ(box->position(), kHome);
            EXPECT_EQ(Vec2(box->xScale(), box->yScale()), Vec2(-2, 2));
            // The final rotation of a random move cannot be told beforehand.
            if (action == "random") continue;
            // Full and quarter turns add to the starting 10 degrees and are not wound back, giving
            // 370 and 100.
            EXPECT_EQ(box->rotation(), action == "rotate90" ? 100 : action == "rotate360" ? 370 : 10);
        }
    }
    wait(2s);
    // Drops the sounds of the moves above, so that the check below hears only "none".
    takeSounds();
    utils::moveObjectFromPosition(scene, box, "none");
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(AnimationTest, AToyLeavesTheScreenAndComesBackFacingTheOtherWay) {
    utils::moveObjectFromPosition(scene, box, "left");
    wait(2400ms);
    // Even the right edge is past the left side of the screen, so nothing of the box shows.
    EXPECT_LT(box->bounds().right, 0);
    wait(1400ms);
    // A negative horizontal scale is the mirrored box.
    EXPECT_EQ(box->xScale(), -1);
}

TEST_F(AnimationTest, APausedSceneLosesItsAnimatedTexts) {
    const auto text = utils::createAnimatedText(scene, scene.view(), "Well done!");
    ASSERT_TRUE(find({.text = "Well done!"}));
    utils::stopTransitionsAndTimers(scene, StopMode::Pause);
    // The handle turns false once its text is gone.
    EXPECT_FALSE(text);
}

TEST_F(AnimationTest, DrawnGroundCatchesWhatFallsOnIt) {
    EXPECT_EQ(utils::drawShape(scene.view(), {{200, 400}, {400, 500}, {600, 400}}).size(), 80U);
    // Without bounce the box can come to rest within the 3s.
    app().physics().addBody(box, {.bounce = 0, .radius = 20});
    app().physics().start();
    wait(3s);
    // The ground is lowest at (400, 500), right below the box, so a body of radius 20 rests with
    // its centre near 480.
    EXPECT_NEAR(box->y(), 480, 5);
}

TEST(Angles, RunAnticlockwiseAndForcesPointAlongThem) {
    // Straight right is 360 rather than 0, and up, which is negative y, is 90.
    const std::pair<Vec2, double> cases[]{{{1, 0}, 360}, {{0, -1}, 90}, {{-1, 0}, 180}, {{0, 1}, 270}, {{1, -1}, 45}};
    for (const auto& [towards, angle] : cases) {
        EXPECT_DOUBLE_EQ(utils::pointAngle({}, towards), angle);
        // Length and angle together must give the vector back, but for the rounding of sine and
        // cosine.
        EXPECT_NEAR(utils::forcesByAngle(towards.length(), angle).distanceTo(towards), 0, 1e-9);
    }
}

}  // namespace
}  // namespace plimble
