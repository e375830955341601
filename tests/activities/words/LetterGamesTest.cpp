/*
 * Plays the letter-tracing activity from the opening of a letter to the arrival of the next one. A
 * letter is traced twice, and the stamps laid by the tracing then become the pieces of a small
 * game: they fall and are eaten, are flicked at fruit, or fly home under the finger. The tests
 * mostly run open(), traceTwice(), checks on stamps(), openTargets or the mascot, and then
 * expectNextLetter(). The helpers fail fatally inside their own function, so callers wrap them in
 * ASSERT_NO_FATAL_FAILURE to stop the test as well.
 */
#include <string>
#include <vector>

#include "activities/words/traceabc/ActivityTraceABC.h"
#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scenes/SceneManager.h"
#include "harness/AppTest.h"
#include "harness/players/TracePlayer.h"

namespace plimble {
namespace {

using testing::Contains;

class LetterGames : public AppTest {
protected:
    // Remembers the scene from before the call, because in a loop the activity of the previous
    // round may still be on screen. The wait ends when a different ActivityTraceABC is current.
    void open(int level) {
        const Scene* before = engine().scenes().current();
        driver().play(consts::TraceABCPackName, level);
        driver().step();
        ASSERT_TRUE(waitUntil([&] { return game() && game() != before; }, 5s)) << "is in " << sceneName();
    }
    // Null while a scene of another type is current. open() and the leaving test use that as their
    // signal; elsewhere the result is dereferenced at once, so the activity must be showing.
    ActivityTraceABC* game() { return dynamic_cast<ActivityTraceABC*>(engine().scenes().current()); }
    /// Both traces of the letter, up to the start of its game.
    void traceTwice() {
        ASSERT_NO_FATAL_FAILURE(players::traceCurrentLesson(*this));
        // The iteration number alone is not enough: the second trace can be followed once the
        // lesson has traces again, so both are awaited.
        ASSERT_TRUE(waitUntil([&] { return game()->iteration() == 2 && !game()->lesson()->traces().empty(); }, 10s));
        ASSERT_NO_FATAL_FAILURE(players::traceCurrentLesson(*this));
        ASSERT_FALSE(game()->stamps().empty()) << "the game takes the stamps";
    }
    // Waits for iteration 1 as well as the level, so that the new lesson has begun, and then
    // compares the level saved in the profile with the one on screen.
    void expectNextLetter(int level) {
        ASSERT_TRUE(waitUntil([&] { return game()->level() == level && game()->iteration() == 1; }, 5s));
        EXPECT_EQ(app().character().GetLevelID().number(), level);
    }
    // Fruit is told from the other children of the group by an id that begins with a digit. The
    // cast matters because std::isdigit is undefined for negative char values.
    int fruitLeft() {
        return static_cast<int>(std::ranges::count_if(game()->playGroup()->children(), [](const Ref<>& child) {
            return !child->id().empty() && std::isdigit(static_cast<unsigned char>(child->id()[0]));
        }));
    }
};

TEST_F(LetterGames, TheMascotRunsAcrossAndBackEatingTheStampsThatHaveDroppedAndAllOfThemGo) {
    // Capitals count from 1, so N is 14, and the small n is 26 + 14 = 40.
    for (const int level : {14, 40}) {  // N and n
        ASSERT_NO_FATAL_FAILURE(open(level));
        ASSERT_NO_FATAL_FAILURE(traceTwice());
        // A copy, so that these stamps can still be examined after the game has ended. The check
        // near the end relies on their image references turning empty once the images are removed.
        const std::vector<PlayStamp> stamps = game()->stamps();
        std::vector<double> heights;
        for (const PlayStamp& stamp : stamps) {
            EXPECT_EQ(stamp.image->id(), "fruit");
            EXPECT_EQ(stamp.isAlive, false);
            EXPECT_EQ(stamp.image->parent(), game()->playGroup().get());
            heights.push_back(stamp.image->y());
        }
        EXPECT_EQ(engine().physics().gravity(), (Vec2{0, 10}));
        // Drops the sounds recorded so far, so the bite looked for below must come from the game
        // itself.
        takeSounds();
        wait(1s);
        // They have dropped out of the letter, and the lowest lie on the floor.
        double lowest = 0;
        // y grows downwards, so a fallen stamp has a larger y than the one noted. Its lower edge
        // is taken as the centre plus half the width, and just the lowest edge has to meet the
        // floor, as other stamps may lie on top.
        for (std::size_t i = 0; i < stamps.size(); ++i) {
            EXPECT_GT(stamps[i].image->y(), heights[i]);
            lowest = std::max(lowest, stamps[i].image->y() + stamps[i].image->width() / 2);
        }
        EXPECT_NEAR(lowest, app().state().maxContentFullY, 2);
        wait(1s);
        // Held across the change of letter, so that the same mascot can be checked at home
        // afterwards and tapped.
        const Ref<PlayerInstance> mascot = game()->mascot();
        EXPECT_GT(mascot->x(), game()->mascotHome().x);
        EXPECT_DOUBLE_EQ(mascot->y(), game()->mascotHome().y) << "it keeps its height";

        ASSERT_TRUE(waitUntil([&] { return game()->level() == level + 1; }, 5s));
        EXPECT_THAT(takeSounds(), Contains("bite"));
        for (const PlayStamp& stamp : stamps) EXPECT_FALSE(stamp.image) << "eaten or not, each goes";
        EXPECT_EQ(mascot->position(), game()->mascotHome());
        EXPECT_FALSE(engine().physics().running());
        ASSERT_NO_FATAL_FAILURE(expectNextLetter(level + 1));
        // It still hops when it is tapped.
        takeSounds();
        tap(mascot);
        wait(200ms);
        // 200 ms after the tap it is still in the air, and up means a smaller y.
        EXPECT_LT(mascot->y(), game()->mascotHome().y);
        EXPECT_THAT(takeSounds(), Contains("jump"));
    }
}

TEST_F(LetterGames, FruitIsEatenByTheStampsThatAreFlickedInChainsOfTenAndTheLastTwoEndTheLetterOnce) {
    ASSERT_NO_FATAL_FAILURE(open(26));  // Z
    // A stray in the second trace leaves a gap among the stamps.
    ASSERT_NO_FATAL_FAILURE(players::traceCurrentLesson(*this));
    ASSERT_TRUE(waitUntil([&] { return game()->iteration() == 2 && !game()->lesson()->traces().empty(); }, 10s));
    wait(500ms);
    const Ref<TraceObject> trace = game()->lesson()->traces().back()->traceObject();
    Input& input = engine().input();
    const Vec2 start = trace->toScreen(trace->checkpointAt(1, 1));
    input.fingerDown(1, start);
    driver().step();
    // The finger follows for four steps of 12, 48 units in all, then leaps 500 down and lifts. The
    // attempt is given up after it has used some stamp numbers, which is why the first stamp kept
    // is numbered above 1.
    for (int step = 1; step <= 4; ++step) {
        input.fingerMoved(1, start + Vec2{12.0 * step, 0});
        driver().step();
    }
    input.fingerMoved(1, start + Vec2{0, 500});
    driver().step();
    input.fingerUp(1, start + Vec2{0, 500});
    driver().step();
    ASSERT_NO_FATAL_FAILURE(players::traceCurrentLesson(*this));

    std::vector<PlayStamp>& stamps = game()->stamps();
    ASSERT_GT(stamps.front().number, 1) << "the given-up attempt's stamps are skipped";
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        // A stamp is roped to the one before it when their numbers follow on, except where a new
        // chain of ten begins. So 19 is tied to 18, 20 is not tied to 19, and 21 is tied to 20;
        // after a gap, 7 following 4 has no rope either.
        const bool tied = i > 0 && stamps[i].number % 10 != 0 && stamps[i - 1].number == stamps[i].number - 1;
        EXPECT_EQ(static_cast<bool>(stamps[i].rope), tied) << "stamp " << stamps[i].number;
        EXPECT_EQ(stamps[i].image->id(), "player");
    }
    EXPECT_EQ(engine().physics().gravity(), Vec2{});
    const int fruit = fruitLeft();
    EXPECT_GE(fruit, 5);
    EXPECT_LE(fruit, 8);
    EXPECT_LE(game()->openTargets, fruit) << "a fruit may show up on a stamp";
    wait(1500ms);

    // All but two are eaten one by one; the last two at the same moment.
    const auto feed = [&](std::size_t count) {
        std::size_t fed = 0;
        for (const Ref<>& child : std::vector<Ref<>>(game()->playGroup()->children())) {
            if (fed == count) break;
            if (child->id().empty() || !std::isdigit(static_cast<unsigned char>(child->id()[0]))) continue;
            stamps[fed * 12].image->setPosition(child->position());
            ++fed;
        }
        driver().step();
    };
    while (game()->openTargets > 2) {
        feed(1);
        wait(400ms);
    }
    EXPECT_EQ(game()->openTargets, 2);
    EXPECT_EQ(game()->level(), 26);
    takeSounds();
    feed(2);
    ASSERT_TRUE(waitUntil([&] { return game()->level() != 26; }, 2s));
    // Leaves time for a second ending to show itself. Z goes round to 1, so a letter too many
    // would read 2, and the cheer would be counted twice.
    wait(500ms);
    EXPECT_EQ(game()->level(), 1) << "one letter on, not two";
    EXPECT_EQ(std::ranges::count(takeSounds(), "cheer"), 1);
    ASSERT_NO_FATAL_FAILURE(expectNextLetter(1));
    EXPECT_EQ(fruitLeft(), 0);
}

TEST_F(LetterGames, EachStampThatTheFingerPassesFliesHomeAndTheLiftEndsTheLetterWithTheNextLettersStampsShown) {
    ASSERT_NO_FATAL_FAILURE(open(21));  // U, then V
    // Level 22 is not opened here: the first round leaves the activity on it, and traceTwice()
    // carries on from there.
    for (const int level : {21, 22}) {
        ASSERT_NO_FATAL_FAILURE(traceTwice());
        EXPECT_TRUE(game()->touchCatcher);
        EXPECT_EQ(game()->openTargets, std::ssize(game()->stamps()));
        const Ref<PlayerInstance> mascot = game()->mascot();
        wait(1s);
        Input& input = engine().input();
        // Down where no stamp is, then over every one, and the finger stays down.
        const Vec2 corner{app().state().sceneX + 5, app().state().sceneY + 120};
        input.fingerDown(4, corner);
        driver().step();
        // One open stamp is visited in each frame. The limit of 3000 frames turns a game that gets
        // stuck into a failure below instead of an endless loop.
        for (int frame = 0; frame < 3000 && game()->openTargets > 0; ++frame) {
            const auto open =
                std::ranges::find_if(game()->stamps(), [](const PlayStamp& s) { return s.isAlive == true; });
            ASSERT_NE(open, game()->stamps().end());
            input.fingerMoved(4, open->image->toScreen());
            driver().step();
        }
        ASSERT_EQ(game()->openTargets, 0);
        wait(600ms);
        EXPECT_EQ(game()->level(), level) << "nothing ends while the finger is down";
        for (const PlayStamp& stamp : game()->stamps()) {
            EXPECT_LT(stamp.image->toScreen().distanceTo(stamp.home), 0.5);
            EXPECT_EQ(stamp.image->rotation(), 0);
            EXPECT_TRUE(stamp.image->visible());
        }
        // No waiting after the lift: a single step has to bring the next level, take away the
        // catcher and put the mascot home.
        input.fingerUp(4, corner);
        driver().step();
        EXPECT_EQ(game()->level(), level + 1);
        EXPECT_FALSE(game()->touchCatcher);
        EXPECT_EQ(mascot->position(), game()->mascotHome());
        ASSERT_NO_FATAL_FAILURE(expectNextLetter(level + 1));
    }
}

TEST_F(LetterGames, LeavingDuringAGameKeepsTheMarkAndTheLetterAndStartsNothingMore) {
    ASSERT_NO_FATAL_FAILURE(open(1));  // A
    ASSERT_NO_FATAL_FAILURE(traceTwice());
    wait(1s);
    pressBack();
    ASSERT_TRUE(waitUntil([&] { return !game(); }, 3s));
    // Long enough for a timer left over from the game to fire and move the saved letter on.
    wait(8s);
    EXPECT_TRUE(app().character().IsCompletedItem(1, consts::TraceABCPackName));
    EXPECT_EQ(app().character().GetLevelID().number(), 1);
    EXPECT_FALSE(find({.id = "dragger"}));
}

TEST_F(LetterGames, ALetterOfEachGameIsPlayedToItsEndByTouches) {
    for (const int level : {16, 3, 2}) {  // P, C, B
        ASSERT_NO_FATAL_FAILURE(open(level));
        ASSERT_NO_FATAL_FAILURE(traceTwice());
        ASSERT_NO_FATAL_FAILURE(players::playLetterGame(*this));
        ASSERT_NO_FATAL_FAILURE(expectNextLetter(level + 1));
    }
}

}  // namespace
}  // namespace plimble
