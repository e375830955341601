/*
 * Counts through LearnNumbers by its arrow and balloons, then plays the mini game that follows at
 * the top of the count. The fixture reads the number and the balloons from the screen, steps the
 * count, and can jump straight to the mini game. The tests check that steps can't be hurried, that
 * the mascot's run and jump work, and that the game disappears when its level or scene is left.
 */
#include "app/AppState.h"
#include "engine/physics/Physics.h"
#include "harness/players/Players.h"
#include "harness/players/Trials.h"
#include "harness/players/WalkthroughPlayer.h"

namespace plimble {
namespace {

class Walkthrough : public AppTest {
protected:
    std::string number() { return find({.id = "number"})->describe().text.value_or(""); }
    std::vector<Ref<>> balloons() { return findAll({.id = "balloon"}); }
    void countOn() {
        // The arrow isn't there from the start, so it is awaited first; the wait afterwards lets
        // the step finish before another tap.
        ASSERT_TRUE(waitFor({.id = "countOn"}));
        tapOn({.id = "countOn"});
        wait(2500ms);
    }
    void startTheMiniGame() {
        driver().play("LearnNumbers");
        players::countToTheTop(*this);
        wait(1s);
    }
};

TEST_F(Walkthrough, ACountIsFinishedAtEveryLevelAndWinsNoStars) { players::playEveryLevel(*this, "LearnNumbers", 0); }

TEST_F(Walkthrough, ItStartsByItselfAndCannotBeLeftOrHurriedMeanwhile) {
    driver().play("LearnNumbers");
    // Comes while the count is still starting, and the number 1 below shows that the activity was
    // not left.
    tapOn({.id = "back"});
    wait(3200ms);
    ASSERT_EQ(number(), "1");
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"letsCount", "nm5", "nm1"}));
    EXPECT_FALSE(find({.id = "countBack"}));

    const Ref<> arrow = find({.id = "countOn"});
    // Three quick taps make a single step: the count goes from 1 to 2, not to 4.
    for (int i = 0; i < 3; ++i) tap(arrow);
    wait(3s);
    EXPECT_EQ(number(), "2");
    EXPECT_EQ(balloons().size(), 2u);
}

TEST_F(Walkthrough, ATapOnAnyBalloonTakesTheLastAwayButNeverTheFirst) {
    driver().play("LearnNumbers");
    countOn();
    const Ref<> first = balloons().front();
    // With two balloons the first round removes the second one, although the first was tapped. The
    // next round finds one balloon and must leave it.
    for (int i = 0; i < 2; ++i) {
        tap(first);
        wait(2500ms);
        EXPECT_EQ(number(), "1");
        EXPECT_EQ(balloons(), std::vector{first});
    }
}

// At "1-5" the balloons hang out of reach, so only a tap on the mascot, which makes it jump, ends the count.
TEST_F(Walkthrough, AnIdleChildIsShownTheMascotToTap) {
    startTheMiniGame();
    const Ref<> mascot = find({.id = "zubo"});
    ASSERT_TRUE(waitUntil([&] { return mascot->rotation() != 0; }, 10s)) << "no idle hint";
}

TEST_F(Walkthrough, TheMascotRunsFromWallToWallAndFallsBackWhateverTheGravityWas) {
    // Gravity is zero before the game begins, so the mascot comes down again only if the game sets
    // its own.
    app().physics().setGravity({});
    startTheMiniGame();
    const Ref<> mascot = find({.id = "zubo"});
    const Bounds screen = app().state().visible();
    // A negative scale means that it has turned round, which must happen at the right wall; a
    // positive one marks the turn at the left.
    ASSERT_TRUE(waitUntil([&] { return mascot->xScale() < 0; }));
    EXPECT_GT(mascot->x(), screen.right - 100);

    tap(mascot);
    ASSERT_TRUE(waitUntil([&] { return mascot->y() < screen.bottom - 250; }, 2s));
    ASSERT_TRUE(waitUntil([&] { return mascot->xScale() > 0; }));
    EXPECT_LT(mascot->x(), screen.left + 100);
    EXPECT_GT(mascot->y(), screen.bottom - 100);
}

TEST_F(Walkthrough, TheMiniGameEndsWithTheLevel) {
    startTheMiniGame();
    tapOn({.id = "zubo"});
    // The level changes while the mascot is in the air, and its place must then stay the same for
    // 3 seconds.
    players::changeLevel(*this, "1-5", "1-10");
    EXPECT_TRUE(balloons().empty());
    const Vec2 home = find({.id = "zubo"})->position();
    wait(3s);
    EXPECT_EQ(find({.id = "zubo"})->position(), home);
    players::playSet(*this);
}

TEST_F(Walkthrough, TheMiniGameEndsWithTheSceneWhenThatIsLeftByTheBackKey) {
    const auto timersAfterLeaving = [this] {
        pressBack();
        blankScene();
        wait(5s);
        return driver().counts().timers;
    };
    driver().play("LearnNumbers");
    // The baseline leaves the same activity before the game has begun, so any extra timer in the
    // second count comes from the game.
    const int withoutTheGame = timersAfterLeaving();
    startTheMiniGame();
    EXPECT_EQ(timersAfterLeaving(), withoutTheGame);
    EXPECT_EQ(driver().counts().bodies, 0);
}

}  // namespace
}  // namespace plimble
