/*
 * Tests the slingshot spelling game at two levels: the rules that turn a word into target roles
 * are called directly with a seeded Random, and the scene is played with pulls, shots and waits.
 * In the scene tests open() brings up a game with its balloon at rest, and a player helper then
 * pulls or shoots. awaitBalloon() comes between shots, because the next one starts from a balloon
 * that is back at restPoint(). The results are read from the game's own state, such as misses(),
 * collected() and word().
 */
#include <string>
#include <vector>

#include "activities/words/slingshot/ActivitySlingshot.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/scenes/SceneManager.h"
#include "harness/AppTest.h"
#include "harness/players/WordGamesPlayer.h"

namespace plimble {
namespace {

using testing::Contains;

TEST(SlingshotRules, EveryLetterOfTheWordHasATargetAndTheRestAreStarsAndOtherLetters) {
    struct Case {
        std::string word;
        int stars, others;
    };
    // The rows add up to the same twelve targets: 4 letters + 3 + 5 for book, 5 + 2 + 5 for horse,
    // 10 + 2 + 0 for watermelon. A word of ten letters leaves no room for other letters.
    for (const Case& each : std::vector<Case>{{"book", 3, 5}, {"horse", 2, 5}, {"watermelon", 2, 0}}) {
        // Seeded anew for each word, so a row does not depend on how many numbers the rows before
        // it drew.
        Random random(5, true);
        const std::vector<SlingWord> words = slingshot::wordsOf({each.word});
        ASSERT_EQ(words.size(), 1u);
        const std::vector<TargetRole> roles = slingshot::rolesFor(random, words[0].letters);
        ASSERT_EQ(roles.size(), static_cast<std::size_t>(slingshot::kTargets));
        std::string spelt;
        int stars = 0, others = 0;
        for (const TargetRole& role : roles) {
            if (role.type == TargetType::Letter) {
                // Ordinals count from 1 in the order of the roles: at the first letter spelt is
                // still empty, which gives 0 + 1. The letters therefore have to appear in the
                // order of the word.
                EXPECT_EQ(role.ordinal, static_cast<int>(spelt.size()) + 1);
                spelt += role.letter;
            }
            stars += role.type == TargetType::Star;
            if (role.type == TargetType::Other) {
                ++others;
                // A shot at such a target counts as a miss, so its letter must not be one that the
                // word needs.
                EXPECT_EQ(each.word.find(role.letter), std::string::npos) << role.letter << " is in " << each.word;
            }
        }
        EXPECT_EQ(spelt, each.word) << "one target for each letter, repeated ones too";
        EXPECT_EQ(stars, each.stars) << each.word;
        EXPECT_EQ(others, each.others) << each.word;
    }
    // The empty word and one of eleven letters are dropped, while the ten letters of watermelon
    // above still pass.
    EXPECT_TRUE(slingshot::wordsOf({"", "abcdefghijk"}).empty()) << "no word that the targets cannot hold";
}

class Slingshot : public AppTest {
protected:
    /// As the core starts the pack: in the zone that the child chose last.
    void open(std::optional<Zone> zone = {}) {
        const Scene* before = engine().scenes().current();
        driver().play(consts::SlingshotPackName);
        // With a zone given, the pack is started once as usual, then the zone is set and the game
        // started again. before is taken anew in between; otherwise the first game would pass for
        // the restarted one.
        if (zone) {
            driver().step();
            before = engine().scenes().current();
            app().character().SetZone(*zone);
            app().navigation().StartGame();
        }
        ASSERT_TRUE(waitUntil([&] { return game() && game() != before && game()->playing(); }, 10s)) << sceneName();
        ASSERT_TRUE(waitUntil([&] { return atRest(); }, 3s));
    }
    ActivitySlingshot* game() { return dynamic_cast<ActivitySlingshot*>(engine().scenes().current()); }
    // An exact comparison: at rest means put back on restPoint itself, not merely near it. A
    // missing balloon counts as not at rest, so this can be polled between shots.
    bool atRest() { return game()->balloon() && game()->balloon()->position() == game()->restPoint(); }
    Body balloonBody() { return engine().physics().bodyOf(game()->balloon()); }
    void awaitBalloon() {
        ASSERT_TRUE(waitUntil([&] { return game()->playing() && atRest(); }, 10s));
    }
    // letter, other and star are handed to players::shootAt to say which kind of target to aim at.
    static bool letter(const SlingTarget& target) { return target.type == TargetType::Letter; }
    static bool other(const SlingTarget& target) { return target.type == TargetType::Other; }
    static bool star(const SlingTarget& target) { return target.type == TargetType::Star; }
};

TEST_F(Slingshot, EachZonesWordsAreShotToTheEndOfTheListAndComeRoundInTheSameOrder) {
    for (int zone = 1; zone <= 4; ++zone) {
        SCOPED_TRACE(zone);
        ASSERT_NO_FATAL_FAILURE(open(Zone::subPack(zone)));
        EXPECT_EQ(game()->zone(), zone);
        std::vector<std::string> order;
        for (const SlingWord& word : game()->words()) order.push_back(word.word);
        // Each round expects the word at its place in the list and leaves the game on the
        // following one, with no letters collected and no misses. After the last round the index
        // has to be back at 0.
        for (std::size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE(order[i]);
            ASSERT_EQ(game()->word().word, order[i]);
            ASSERT_NO_FATAL_FAILURE(players::shootWord(*this));
            EXPECT_TRUE(game()->collected().empty());
            EXPECT_EQ(game()->misses(), 0);
        }
        EXPECT_EQ(game()->wordIndex(), 0u) << "after the last word the first comes again";
        EXPECT_EQ(game()->word().word, order.front());
    }
}

// Both 5, which lies past the four zones played above, and 0 fall back to zone 1.
TEST_F(Slingshot, AZoneLeftOverFromAnotherPackPlaysZoneOne) {
    ASSERT_NO_FATAL_FAILURE(open(Zone::subPack(5)));  // as the path puzzle leaves it
    EXPECT_EQ(game()->zone(), 1);
    ASSERT_NO_FATAL_FAILURE(open(Zone{0, false}));
    EXPECT_EQ(game()->zone(), 1);
}

TEST_F(Slingshot, APullMustGoDeeperThanTheSagAndTheBalloonFliesFasterTheFurtherItIsPulled) {
    ASSERT_NO_FATAL_FAILURE(open());
    const Vec2 rest = game()->restPoint();
    EXPECT_NEAR(game()->launchDepth(), 52.4, 0.1);
    // 52 lies just short of the launch depth of about 52.4, and the 53 used further down just
    // beyond it.
    players::pullAndLetGo(*this, rest + Vec2{0, 52});
    EXPECT_FALSE(game()->balloonFlying());
    EXPECT_EQ(game()->balloon()->position(), rest);

    // Outside the pull's reach the balloon stays at rest, and follows the finger again once it is back.
    Input& input = engine().input();
    input.fingerDown(1, rest);
    input.fingerMoved(1, rest + Vec2{300, 100});
    // No frame has been stepped since the finger moved: the balloon answers the touch event
    // itself.
    EXPECT_EQ(game()->balloon()->position(), rest);
    input.fingerMoved(1, rest + Vec2{0, 100});
    EXPECT_EQ(game()->balloon()->position(), (rest + Vec2{0, 100}));
    // The pull had been 100 deep, but it is back at 10 when the finger lifts. The depth at the
    // lift decides, not the deepest point reached.
    input.fingerMoved(1, rest + Vec2{0, 10});
    input.fingerUp(1, rest + Vec2{0, 10});
    EXPECT_FALSE(game()->balloonFlying());

    std::vector<double> speeds;
    // Twice the depth has to give twice the speed: 106 / 53 = 2, to within 0.1.
    for (const double depth : {53.0, 106.0}) {
        awaitBalloon();
        players::pullAndLetGo(*this, rest + Vec2{0, depth});
        ASSERT_TRUE(game()->balloonFlying()) << depth;
        driver().step();
        // Upwards is negative y, so the sign is turned to make the speed positive.
        speeds.push_back(-balloonBody().velocity().y);
        ASSERT_TRUE(waitUntil([&] { return !game()->balloonFlying(); }, 5s)) << "the balloon never leaves";
    }
    EXPECT_GT(speeds[0], 0);
    EXPECT_NEAR(speeds[1] / speeds[0], 2, 0.1);
}

TEST_F(Slingshot, ABalloonShotSidewaysBouncesOffTheWall) {
    ASSERT_NO_FATAL_FAILURE(open());
    const Vec2 rest = game()->restPoint();
    // Pulled to the right, so the balloon sets off to the left with a negative x velocity. A
    // positive one later means that the wall has turned it round.
    players::pullAndLetGo(*this, rest + Vec2{250, 60});
    ASSERT_TRUE(game()->balloonFlying());
    const Ref<Group> shot = game()->balloon();
    driver().step();
    EXPECT_LT(balloonBody().velocity().x, 0);
    bool bounced = false;
    for (int frame = 0; frame < 120 && shot->alive() && !bounced; ++frame) {
        driver().step();
        // The step just taken may have removed the balloon, so alive() is asked again before its
        // body is looked up.
        if (shot->alive()) bounced = engine().physics().bodyOf(shot).velocity().x > 0;
    }
    EXPECT_TRUE(bounced) << "the balloon left without meeting the wall";
}

TEST_F(Slingshot, MissesCountUpToARestartAndAStarTakesOneBack) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::string word = game()->word().word;
    ASSERT_TRUE(players::shootAt(*this, star));
    EXPECT_EQ(game()->misses(), 0) << "a star with no misses changes nothing";
    for (int miss = 1; miss <= 2; ++miss) {
        awaitBalloon();
        ASSERT_TRUE(players::shootAt(*this, other));
        EXPECT_EQ(game()->misses(), miss);
    }
    awaitBalloon();
    ASSERT_TRUE(players::shootAt(*this, star));
    // The star takes the count from 2 to 1, so the first cross stays and the second is hidden.
    EXPECT_EQ(game()->misses(), 1);
    EXPECT_TRUE(game()->crosses()[0]->visible());
    EXPECT_FALSE(game()->crosses()[1]->visible());
    // A letter is collected before the last misses, so that the empty collection at the end proves
    // that the restart cleared it.
    awaitBalloon();
    ASSERT_TRUE(players::shootAt(*this, letter));
    EXPECT_EQ(game()->collected().size(), 1u);
    // Counting goes on from the one miss left: these two shots bring it to three, which stops the
    // play.
    for (int miss = 2; miss <= 3; ++miss) {
        awaitBalloon();
        ASSERT_TRUE(players::shootAt(*this, other));
    }
    for (const Ref<Image>& cross : game()->crosses()) EXPECT_TRUE(cross->visible());
    EXPECT_FALSE(game()->playing());
    wait(100ms);
    EXPECT_THAT(takeSounds(), Contains("uhoh"));
    ASSERT_TRUE(waitUntil([&] { return game()->playing(); }, 10s));
    EXPECT_EQ(game()->word().word, word) << "the same word comes again";
    EXPECT_EQ(game()->misses(), 0);
    EXPECT_TRUE(game()->collected().empty());
}

TEST_F(Slingshot, WithTheEffectsSilentTheGameStillGoesOnAfterAWordAndAfterTheThirdMiss) {
    ASSERT_NO_FATAL_FAILURE(open());
    app().state().SFXVolume = 0;
    // The comparison with first + 1 holds as long as this is not the last word of the list, after
    // which the index goes back to 0.
    const std::size_t first = game()->wordIndex();
    ASSERT_NO_FATAL_FAILURE(players::shootWord(*this));
    EXPECT_EQ(game()->wordIndex(), first + 1);
    EXPECT_TRUE(engine().physics().running()) << "the mascot's run does not leave the world paused";
    for (int miss = 1; miss <= 3; ++miss) {
        awaitBalloon();
        ASSERT_TRUE(players::shootAt(*this, other));
    }
    EXPECT_FALSE(game()->playing());
    ASSERT_TRUE(waitUntil([&] { return game()->playing(); }, 10s)) << "the restart waits for a silent sound";
}

TEST_F(Slingshot, LeavingDuringTheCelebrationDropsAllThatWasStillToCome) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Used just for comparing addresses later and not dereferenced, as the scene may be gone by
    // then.
    const ActivitySlingshot* playing = game();
    // Every letter but the last.
    while (static_cast<std::size_t>(std::ranges::count(game()->word().matched, true)) + 1 <
           game()->word().letters.size()) {
        awaitBalloon();
        ASSERT_TRUE(players::shootAt(*this, letter));
    }
    awaitBalloon();
    ASSERT_TRUE(players::shootAt(*this, letter));
    EXPECT_FALSE(game()->playing());
    tapOn({.id = "back"});
    EXPECT_FALSE(game()->active());
    wait(4000ms);
    EXPECT_NE(engine().scenes().current(), playing);
    // rfind() with position 0 tests for a prefix, so a scene name that merely begins with the
    // slingshot's name is ruled out too.
    EXPECT_NE(sceneName().rfind(consts::SlingshotSceneName, 0), 0u) << sceneName();
}

TEST_F(Slingshot, ChangingTheSkinTakesAwayTheBalloonInFlight) {
    ASSERT_NO_FATAL_FAILURE(open());
    const int skin = game()->skin();
    players::pullAndLetGo(*this, game()->restPoint() + Vec2{0, 100});
    const Ref<Group> shot = game()->balloon();
    ASSERT_TRUE(game()->balloonFlying());
    tapOn({.id = "skin" + std::to_string(skin)});
    wait(250ms);
    EXPECT_FALSE(shot->alive());
    // The skins go round from 1 to 4: skin 1 gives 1 % 4 + 1 = 2, and skin 4 gives 4 % 4 + 1 = 1.
    EXPECT_EQ(game()->skin(), skin % 4 + 1);
    // The balloon was taken out of the air before it met a target.
    for (const Ref<SlingTarget>& target : game()->targets()) EXPECT_TRUE(target->notHit);
}

}  // namespace
}  // namespace plimble
