/*
 * Tests the balloon activity on two levels: its rules as plain functions with fixed input, and the
 * whole game, opened and tapped through the harness while `wait` and `waitUntil` move time on. The
 * game tests compare the state of the activity with what is on the screen and with the sounds
 * played. Where sounds are counted or looked for after an event, `takeSounds` is called beforehand
 * to drop the earlier ones.
 */
#include <algorithm>
#include <map>

#include "activities/board/balloons/ActivityBalloonPop.h"
#include "activities/board/balloons/BalloonRules.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/Names.h"
#include "app/consts/SceneNames.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "harness/players/BalloonPlayer.h"

namespace plimble {
namespace {

using testing::Contains;

// The steps ask for colours in sequence from the one that is due, and go round at the end. In the
// second case colour 3 of 3 is due, so the five steps ask for 3, 1, 2, 3 and 1. They get balloons
// 2, 0 and 3, then nothing, as the only 3 is taken, then balloon 1, the second of colour 1.
TEST(BalloonRulesTest, AZapTakesTheOldestDueBalloonOfEachStepAndNoneTwice) {
    struct Case {
        // Oldest first. The first value is the colour, counted from 1; a false after it marks a
        // balloon that can no longer be taken.
        std::vector<ZapCandidate> bubbles;
        int expected;
        int colors;
        // For each step an index into `bubbles`, or empty when the step finds no balloon.
        std::array<std::optional<std::size_t>, kZapSteps> targets;
    };
    const Case cases[] = {
        // The only balloon of the colour that is due is the newest.
        {{{2}, {3}, {1}}, 1, 4, {2, 0, 1, {}, {}}},
        // Oldest first, and from the colour that is due on round the sequence.
        {{{1}, {1}, {3}, {2}}, 3, 3, {2, 0, 3, {}, 1}},
        // Fewer colours than steps: a later step comes back to a colour and takes the next balloon of it.
        {{{1}, {2}, {1}}, 1, 2, {0, 1, 2, {}, {}}},
        // One balloon of a single colour is popped once, however many steps want it.
        {{{1}}, 1, 1, {0, {}, {}, {}, {}}},
        // One already on its way out is passed over.
        {{{1, false}, {1}}, 1, 4, {1, {}, {}, {}, {}}},
    };
    for (const Case& c : cases) EXPECT_EQ(zapTargets(c.bubbles, c.expected, c.colors), c.targets) << c.expected;
}

TEST(BalloonRulesTest, TheColoursComeFromTheirTablesAndEachOnceARound) {
    Random random{7};
    const BalloonPopLevel numbers{.theme = BalloonTheme::Numbers, .numColorsInSeq = 5};
    std::vector<int> ids;
    for (const BalloonColor& entry : balloonColors(numbers, random)) {
        // Ids count from 1 and the table from 0, hence the step back by one.
        EXPECT_EQ(entry.color, consts::colors.at(static_cast<std::size_t>(entry.id - 1)));
        ids.push_back(entry.id);
    }
    // The order of the colours is left open. Once sorted, the ids must be 1 to 5 with none missing
    // or repeated.
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector{1, 2, 3, 4, 5}));
    const auto free = balloonColors({.theme = BalloonTheme::Colors}, random);
    ASSERT_EQ(free.size(), consts::colorNames.size());
    // Here the order does matter: the first entry has the first activity colour, and the eleventh
    // has the id 11.
    EXPECT_EQ(free[0].color, consts::activityColor[0]);
    EXPECT_EQ(free[10].id, 11);

    // One queue serves all twenty rounds. Each run of four draws must hold 1 to 4 once, so a
    // colour may not come back before the other three have been dealt.
    SpawnQueue queue;
    for (int round = 0; round < 20; ++round) {
        std::vector<int> dealt;
        for (int i = 0; i < 4; ++i) dealt.push_back(queue.next(random, 4));
        std::ranges::sort(dealt);
        ASSERT_EQ(dealt, (std::vector{1, 2, 3, 4})) << round;
    }
}

class BalloonPop : public AppTest {
protected:
    ActivityBalloonPop& open(BalloonTheme theme) {
        players::openBalloonTheme(*this, theme);
        ActivityBalloonPop* game = players::balloonGame(*this);
        EXPECT_TRUE(game);
        // Waits for the first balloon, so that a test may use `balloons().front()` at once.
        EXPECT_TRUE(waitUntil([&] { return !game->balloons().empty(); }, 5s));
        return *game;
    }

    /// A balloon in reach of a colour other than the one that is due.
    Ref<RisingBalloon> wrongBalloon(ActivityBalloonPop& game) {
        Ref<RisingBalloon> balloon;
        EXPECT_TRUE(waitUntil([&] {
            // The due colour is read afresh at each look. The assignment inside the condition
            // keeps the balloon that ended the search; after a timeout the result is empty, which
            // the caller has to check.
            for (int index = 1; index <= std::ssize(game.colorTable()); ++index) {
                if (index != game.expectedIndex() && (balloon = players::reachableBalloon(*this, index))) return true;
            }
            return false;
        }));
        return balloon;
    }

    bool overlayIsLevelEnd() { return overlayName() == consts::levelEndScreenName; }
};

TEST_F(BalloonPop, InOrderEachRightPopScoresAndTheRowComesRoundWhileAWrongOneRisesFaster) {
    ActivityBalloonPop& game = open(BalloonTheme::Numbers);
    // A theme with an order has no back button, and there is no best score to show before a round
    // has been finished.
    EXPECT_FALSE(find({.id = "back"}));
    EXPECT_EQ(game.colorTable().size(), 4u);
    EXPECT_FALSE(find({.id = "best"}));

    ASSERT_NO_FATAL_FAILURE(players::popInOrder(*this, 4));
    EXPECT_EQ(game.score(), 4);
    // The level has four colours, so four right pops bring the due index from 1 round to 1 again.
    EXPECT_EQ(game.expectedIndex(), 1);
    EXPECT_EQ(find({.id = "score"}).as<Text>()->text(), "4");
    EXPECT_THAT(takeSounds(), Contains("pop"));

    const Ref<RisingBalloon> wrong = wrongBalloon(game);
    ASSERT_TRUE(wrong);
    // Read before the tap, because a wrong tap multiplies the force by 1.2. The score and the
    // balloon itself must stay as they were.
    const double force = wrong->force;
    tap(wrong);
    wait(100ms);
    EXPECT_EQ(game.score(), 4);
    EXPECT_FALSE(wrong->popped);
    EXPECT_DOUBLE_EQ(wrong->force, force * 1.2);
}

// Runs once with a theme that has an order and once with a free one, since a second tap could do
// different harm in each: count as a wrong colour, or say the name again.
TEST_F(BalloonPop, APoppedBalloonTakesNoMoreTaps) {
    for (const BalloonTheme theme : {BalloonTheme::Numbers, BalloonTheme::Colors}) {
        SCOPED_TRACE(static_cast<int>(theme));
        ActivityBalloonPop& game = open(theme);
        Ref<RisingBalloon> balloon;
        ASSERT_TRUE(waitUntil([&] {
            return static_cast<bool>(
                balloon = players::reachableBalloon(
                    *this, theme == BalloonTheme::Numbers ? std::optional{game.expectedIndex()} : std::nullopt));
        }));
        // Both taps go to this fixed place and not to the balloon, so the second lands where it
        // was popped 50 ms before.
        const Vec2 place = balloon->bounds().center();
        const double force = balloon->force;
        takeSounds();
        tap(place);
        wait(50ms);
        tap(place);
        wait(200ms);
        EXPECT_TRUE(balloon->popped);
        // Nor is it sent off as a wrong one once the next colour is due.
        EXPECT_EQ(balloon->force, force);
        // Only the theme with an order scores.
        EXPECT_EQ(game.score(), theme == BalloonTheme::Numbers ? 1 : 0);
        const std::vector<std::string> sounds = takeSounds();
        EXPECT_EQ(std::ranges::count(sounds, std::string{"pop"}), 1);
        if (theme == BalloonTheme::Colors) {
            // It shows and says its colour once.
            const std::string name = consts::colorNames.at(static_cast<std::size_t>(balloon->name - 1));
            EXPECT_EQ(std::ranges::count(sounds, name), 1);
            EXPECT_EQ(findAll({.text = app().i10l().getString(name)}).size(), 1u);
        }
    }
}

TEST_F(BalloonPop, AFreeThemeLetsBalloonsFloatAwayAndEndsOnlyByTheBackButton) {
    ActivityBalloonPop& game = open(BalloonTheme::Shapes);
    ASSERT_TRUE(find({.id = "back"}));
    // The reference is kept so that this balloon can still be asked about after it has left the
    // screen.
    const Ref<RisingBalloon> first = game.balloons().front();
    ASSERT_TRUE(waitUntil([&] { return !first->alive(); }, 60s)) << "the first balloon never leaves";
    // Floating away marks the balloon as hit, though no one has tapped it.
    EXPECT_TRUE(first->hit);
    // Gives a level end time to open, which in a free theme it must not.
    wait(2s);
    EXPECT_FALSE(game.isGameOver());
    EXPECT_TRUE(overlayName().empty());
    tapOn({.id = "back"});
    EXPECT_TRUE(waitForScene(consts::LevelSelectScreenName, 2s));
}

TEST_F(BalloonPop, AFreezeAndAZapAreTakenOneAtATime) {
    ActivityBalloonPop& game = open(BalloonTheme::Letters);
    // The zap button has to come up to its place before it can be tapped.
    ASSERT_TRUE(waitUntil([&] { return find({.id = "zap"}) && find({.id = "zap"})->bounds().bottom < 742; }, 2s));
    // The step before the freeze, to compare with: a freeze halves it, and it must be whole again
    // afterwards.
    const Millis frame = *app().physics().settings().timeStep;
    tapOn({.id = "clock"});
    // The second tap falls within the freeze and must cost nothing: the counter reads 2 after
    // both. The zap is tried in the same way, 300 ms apart.
    tapOn({.id = "clock"});
    EXPECT_EQ(find({.id = "clock"}).as<UiButton>()->text()->text(), "2");
    EXPECT_DOUBLE_EQ(app().physics().settings().timeStep->count(), frame.count() / 2);
    tapOn({.id = "zap"});
    wait(300ms);
    tapOn({.id = "zap"});
    EXPECT_EQ(find({.id = "zap"}).as<UiButton>()->text()->text(), "2");
    // Long enough for the freeze and the zap to run out, after which a zap is taken again and its
    // counter goes from 2 to 1.
    wait(14s);
    EXPECT_DOUBLE_EQ(app().physics().settings().timeStep->count(), frame.count());
    tapOn({.id = "zap"});
    EXPECT_EQ(find({.id = "zap"}).as<UiButton>()->text()->text(), "1");
    EXPECT_FALSE(game.isGameOver());
}

TEST_F(BalloonPop, ARoundEndsAtTheSpikesIsMarkedAndCheeredAndTheThemeComesAgainWithItsBest) {
    open(BalloonTheme::Toys);
    ASSERT_NO_FATAL_FAILURE(players::playBalloonRound(*this));
    const int score = players::balloonGame(*this)->score();
    // The level end does not open at once; it must follow within the five seconds allowed below.
    EXPECT_FALSE(overlayIsLevelEnd());
    takeSounds();
    ASSERT_TRUE(waitUntil([&] { return overlayIsLevelEnd(); }, 5s));
    // The best score is stored under the number of the theme, so that of Numbers must still be 0.
    EXPECT_EQ(app().character().GetCurrentActivityBestScore(static_cast<int>(BalloonTheme::Toys)), score);
    EXPECT_EQ(app().character().GetCurrentActivityBestScore(static_cast<int>(BalloonTheme::Numbers)), 0);
    EXPECT_TRUE(app().character().IsCompletedItem(static_cast<int>(BalloonTheme::Toys), consts::BalloonPopPackName));
    wait(2s);
    EXPECT_THAT(takeSounds(), Contains("cheer"));

    const std::string scene = sceneName();
    // Either way on is accepted: the next scene opens by itself, or a "go" button appears and is
    // tapped.
    ASSERT_TRUE(waitUntil([&] { return sceneName() != scene || find({.id = "go"}); }, 60s));
    if (sceneName() == scene) {
        wait(1500ms);
        tapOn({.id = "go"});
    }
    ASSERT_TRUE(
        waitUntil([&] { return sceneName() != scene && sceneName().starts_with(consts::balloonPopSceneName); }, 5s))
        << sceneName();
    // Looked up again, because the earlier game belonged to the scene that was left.
    ActivityBalloonPop* next = players::balloonGame(*this);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->level().theme, BalloonTheme::Toys);
    wait(1s);
    EXPECT_EQ(find({.id = "best"}).as<Text>()->text(), std::to_string(score));
}

TEST_F(BalloonPop, LeavingDuringTheLastBurstsOpensNoLevelEndOverAnotherScreen) {
    ActivityBalloonPop& game = open(BalloonTheme::Numbers);
    // Nothing is tapped, so the round is lost by itself. Back is then pressed before the level end
    // has had time to open.
    ASSERT_TRUE(waitUntil([&] { return game.isGameOver(); }, 120s));
    pressBack();
    ASSERT_TRUE(waitForScene(app().navigation().getMainScreenName(), 2s));
    // Outlasts the delay of the level end, which would by now lie over the main screen.
    wait(5s);
    EXPECT_TRUE(overlayName().empty()) << overlayName();
}

TEST_F(BalloonPop, AThemeThatIsNoneOfTheFiveOrAPackWithoutItsPicturesShowsOnlyTheBackButton) {
    const auto expectOnlyTheBackButton = [this] {
        ASSERT_TRUE(waitUntil([&] { return sceneName().starts_with(consts::balloonPopSceneName); }, 5s));
        // Time for balloons and spikes to appear, so that their absence means something.
        wait(3s);
        EXPECT_TRUE(find({.id = "back"}));
        EXPECT_FALSE(find({.id = "balloon"}));
        EXPECT_FALSE(find({.id = "spike"}));
    };
    players::openBalloonTheme(*this, BalloonTheme::Colors);
    // Set by hand after a valid theme has been opened, since 6 lies outside the five themes.
    // `StartGame` then opens the scene with it.
    app().state().currentBalloonPopPack = 6;
    app().navigation().StartGame();
    expectOnlyTheBackButton();

    expectsMissing = true;
    // Written before `start`, so that the app comes up with this pack, which has a level file but
    // no pictures.
    documents.write("packs/balloonPop/levels.json",
                    R"({"pack_type": "balloonPop", "scene_type": "standalone", "numColorsInSeq": 4})");
    start();
    players::openBalloonTheme(*this, BalloonTheme::Numbers);
    expectOnlyTheBackButton();
}

}  // namespace
}  // namespace plimble
