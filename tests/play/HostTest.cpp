/*
 * Plays activities in their host and checks how answers become stars and finished sets, how the
 * mascot and the scenery behave, and that leaving clears everything away. Answers come from the
 * player helpers, which play a whole set, or straight from onCorrectAnswer() when a test needs an
 * exact moment. Much is a matter of time, so many checks come in pairs, just before and just after
 * something is due. The last two tests need no running app and try the fruit layout and the
 * activity picker by themselves.
 */
#include <map>
#include <set>

#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "harness/players/Players.h"
#include "media/ParticleEffect.h"
#include "play/host/ScoreOverlay.h"
#include "play/mascot/Fruit.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::Not;

class Host : public AppTest {
protected:
    // Looked up at each call and not kept, because several tests start another activity on the
    // way.
    ActivityHost& host() { return players::hostOf(*this); }
    void SetUp() override { driver().play("Colors"); }

    Ref<> aCloud() {
        // Takes the first node whose picture's name begins with "cloud", or gives an empty
        // reference. A test that taps twice keeps the result, so that both taps reach the same
        // cloud.
        for (const Sighting& seen : driver().tree()) {
            if (seen.asset.starts_with("cloud")) return seen.node;
        }
        return {};
    }
};

TEST_F(Host, EachWrongAnswerCostsAStarOfThreeAndTheRestAreBooked) {
    int stars = 0;
    for (const int mistakes : {0, 2, 4}) {
        players::playSet(*this, mistakes);
        // A set brings 5 times its stars. With 0, 2 and 4 mistakes that is 15, then 5, then
        // nothing, so the total goes 15, 20, 20; the max keeps a bad set from taking stars away.
        stars += 5 * std::max(0, 3 - mistakes);
        EXPECT_EQ(host().score().starCount, stars);
        EXPECT_EQ(app().character().GetAvailableCoins(), stars);
    }
    // Three sets of five questions. Mistakes do not lower this count.
    EXPECT_TRUE(find({.text = "Correct: 15"}));
}

TEST_F(Host, AnAnswerTooManyNeitherScoresNorStallsTheSet) {
    // A set takes five answers, so two are too many. They must neither be counted nor carried into
    // the set played at the end.
    for (int answer = 0; answer < 7; ++answer) host().onCorrectAnswer();
    wait(5s);
    EXPECT_EQ(host().setsCompleted(), 1);
    EXPECT_EQ(host().score().correctCount, 5);
    players::playSet(*this);
}

TEST_F(Host, WithoutAMascotARightAnswerEndsTheSetASecondLater) {
    host().currEffect()->remove();
    host().onCorrectAnswer();
    // A second answer within the same second must not end a second set, which the last check, two
    // seconds on, would show.
    host().onCorrectAnswer();
    wait(900ms);
    EXPECT_EQ(host().setsCompleted(), 0);
    wait(200ms);
    EXPECT_EQ(host().setsCompleted(), 1);
    wait(2s);
    EXPECT_EQ(host().setsCompleted(), 1);
}

TEST_F(Host, ChangingTheLevelInTheMiddleOfTheRunOffStartsAFreshSet) {
    for (int answer = 0; answer < 5; ++answer) host().onCorrectAnswer();
    // Far enough for the run-off to be under way, but not over.
    wait(1500ms);
    tapOn({.text = "Level 1"});
    wait(600ms);
    tapOn({.text = "Level 3"});
    // Long enough for the old run-off to have ended, so a completion left over from it would show
    // up as a set below.
    wait(5s);

    EXPECT_EQ(host().setsCompleted(), 0);
    EXPECT_EQ(findAll({.asset = "card"}).size(), 4u);
    EXPECT_FALSE(find({.asset = "balloons"}));
    EXPECT_TRUE(app().state().visible().contains(find({.id = "zubo"})->bounds().center()));
    players::playSet(*this);
}

TEST_F(Host, AWindowOfAnotherShapeGetsTheActivityLaidOutAfresh) {
    engine().resize({2520, 1080});
    driver().play("PopNumber", 3);
    wait(5s);
    // From a very wide window to a narrow one: a text still placed for the old width could lie
    // outside the new view.
    engine().resize({1024, 768});
    wait(5s);
    for (const Sighting& seen : driver().tree()) {
        if (seen.text) {
            EXPECT_TRUE(app().state().visible().contains(seen.node->bounds().center())) << *seen.text;
        }
    }
    players::playSet(*this);

    driver().play("Colors");
    engine().resize({1920, 1080});
    wait(1s);
    // Laying the activity out again must not count as asking another question.
    EXPECT_EQ(host().score().qCount, 1);
}

TEST_F(Host, AnIdleChildGetsAHintAndTheMascotRepeatsTheQuestion) {
    wait(7s);
    // Taking the sounds also empties the list, so the next check hears only the eighth second, in
    // which the hint is due.
    EXPECT_THAT(takeSounds(), Not(Contains("blup3")));
    wait(1s);
    EXPECT_THAT(takeSounds(), Contains("blup3"));
    tapOn({.id = "zubo"});
    wait(4s);
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"jump", "Shape"}));
}

TEST_F(Host, TheEatingMascotHopsAndRepeatsTheQuestionWhenTapped) {
    driver().play("CountNumbers");
    wait(4s);
    const Vec2 standing = find({.id = "zubo"})->position();
    takeSounds();
    tapOn({.id = "zubo"});
    wait(300ms);
    // y grows downwards, so a smaller one means that the mascot is in the air. Afterwards it has
    // to be back on exactly the same spot.
    EXPECT_LT(find({.id = "zubo"})->position().y, standing.y);
    wait(3s);
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"jump", "howManyFruitsAreThere"}));
    EXPECT_EQ(find({.id = "zubo"})->position(), standing);
}

TEST_F(Host, ACloudRainsAtItsSecondTapAndTheDropsGo) {
    const Ref<> cloud = aCloud();
    tap(cloud);
    // Time enough for the first tap to have played out, so the missing rain is not just rain that
    // is late.
    wait(2100ms);
    EXPECT_FALSE(find({.id = "rain"}));
    tap(cloud);
    wait(2s);
    EXPECT_TRUE(find({.id = "rain"}));
    wait(10s);
    // The drops are physics bodies, and none may be left once the rain is over.
    EXPECT_EQ(driver().counts().bodies, 0);
}

TEST_F(Host, TheBackKeyLeavesNothingBehindAtAnyMoment) {
    // Leaves by the back key, then waits on a blank scene until whatever was still running has had
    // time to end. The counts it returns can be compared as one value.
    const auto leave = [this] {
        pressBack();
        EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
        blankScene();
        wait(6s);
        EXPECT_EQ(app().particleEffect().particleCount(), 0);
        const DriverStats counts = driver().counts();
        return std::array{counts.nodes, counts.timers, counts.tweens, counts.bodies};
    };
    // The measure for the rest: the counts after leaving an activity where nothing special was
    // going on.
    const auto atRest = leave();

    // Each entry brings a fresh activity to one awkward moment. The checks inside make sure that
    // rain and celebration have really begun; otherwise leaving would prove nothing.
    const std::map<std::string, Callback> moments{
        {"rain",
         [this] {
             const Ref<> cloud = aCloud();
             tap(cloud);
             wait(2100ms);
             tap(cloud);
             wait(1500ms);
             EXPECT_TRUE(find({.id = "rain"}));
         }},
        {"run-off",
         [this] {
             for (int answer = 0; answer < 5; ++answer) host().onCorrectAnswer();
             wait(1500ms);
         }},
        {"round-end celebration",
         [this] {
             host().showCompleteEffect();
             wait(700ms);
             EXPECT_TRUE(find({.asset = "starLarge"}));
         }},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        driver().play("Colors");
        wait(2s);
        reach();
        EXPECT_EQ(leave(), atRest);
    }
}

TEST_F(Host, TheEatingMascotEatsTheFruitInItsWay) {
    // Takes away the activity's own mascot, so that "zubo" below can only be the eating one.
    host().currEffect()->remove();
    const auto effect =
        host().prepareEffect({.id = EffectType::zuboEat, .position = Vec2{0, 400}, .runOff = {1100, 0}});
    // The row lies near the mascot's path at a height of 400, while the single fruit at 150 is far
    // above it and must stay.
    const auto inTheWay =
        fruit::CreateFruitBatch(host().interactiveLayer(), 5, {512, 380}, {.layout = fruit::Layout::Line});
    const auto above = fruit::New(host().interactiveLayer(), 1, {512, 150});
    wait(2s);
    ASSERT_EQ(inTheWay->children().size(), 5u);

    effect->runEffect();
    wait(2900ms);
    // Eaten fruits turn invisible but are still children of the batch, so they can be looked at
    // here.
    for (const Ref<>& eaten : inTheWay->children()) EXPECT_EQ(eaten->alpha(), 0);
    EXPECT_EQ(above->alpha(), 1);
    EXPECT_EQ(find({.id = "zubo"})->position(), (Vec2{0, 400}));
}

TEST_F(Host, ASceneOfItsOwnCanHaveTheCelebrationWithoutAnAnswer) {
    int sets = 0;
    // The celebration must go straight to the end of the set, between 3.9 and 4.1 seconds, and
    // never report an answer. Its reference is empty afterwards because the node has gone.
    const auto effect = showCompleteEffect(blankScene().view(), {.runOff = {900, -800}},
                                           {.onAnswerComplete = [] { FAIL(); }, .onSetComplete = [&] { ++sets; }});
    wait(3900ms);
    EXPECT_EQ(sets, 0);
    wait(200ms);
    EXPECT_EQ(sets, 1);
    EXPECT_FALSE(effect);
}

TEST(FruitBatch, RowsAreAsEvenAsTheCountAllows) {
    std::map<double, int> perRow;
    // Counts the fruits by their exact height, so those of one row must share the very same y. The
    // map sorts from the top: 13 in three rows give 5, 4 and 4, with the odd one in the top row.
    for (const Vec2 place : fruit::layOut(13, fruit::Layout::ThreeLines, {512, 371}, 1, 0.9)) ++perRow[place.y];
    EXPECT_THAT(perRow, testing::ElementsAre(testing::Pair(testing::_, 5), testing::Pair(testing::_, 4),
                                             testing::Pair(testing::_, 4)));
}

TEST(ActivityPicks, EveryThirdIsAGameAndTheFirstElevenDiffer) {
    // Fixed seeds, so that a failure comes back at the next run.
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        ActivityPicker automatic, test;
        std::set<std::string_view> seen;
        for (int turn = 1; turn <= 100; ++turn) {
            const auto [activity, type] = automatic.pick(random, PlayState::Auto);
            ASSERT_EQ(type == ActivityType::Games, turn % 3 == 0);
            // The insertion fails on a repeat, which is allowed only from the twelfth turn on.
            ASSERT_TRUE(seen.insert(activity->id).second || turn > 11);
            ASSERT_STRNE(test.pick(random, PlayState::Test).activity->id, "LearnNumbers");
        }
    }
}

}  // namespace
}  // namespace plimble
