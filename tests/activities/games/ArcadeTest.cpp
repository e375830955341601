/*
 * Plays five arcade games through the test driver and checks what a child would see, hear and
 * earn. One parameterised suite takes each game to its end, on to a second set and through an
 * interruption; the other tests pin down rules of a single game. A test starts an activity, lets
 * time pass with wait or waitUntil, taps pieces found in the scene, then reads the scene, the
 * score or the sounds. Several tests call takeSounds once and drop the result, so that a later
 * call tells only of what came in between; moving such a call changes what is counted.
 */
#include <algorithm>

#include "activities/games/bubbles/Bubble.h"
#include "activities/games/memory/MemoryTile.h"
#include "activities/games/rain/ShapeShower.h"
#include "app/AppState.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "harness/players/ArcadePlayers.h"
#include "harness/players/FigurePlayer.h"
#include "harness/players/Players.h"
#include "play/host/HostedActivity.h"
#include "play/host/ScoreOverlay.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::Not;

class Arcade : public AppTest {
protected:
    ActivityHost& host() { return players::hostOf(*this); }
    bool canReset() { return host().activity()->canReset(); }
    std::string questionText() { return players::textOn(find({.id = "question"})); }
};

struct Game {
    const char* id;
    int levels;
    // Stars for one finished set; the character's coins are expected to grow by the same number.
    int stars;
    const char* piece;  ///< The id, or else the asset, of what the child touches.

    // PrintToStringParamName builds each test's name from this output, so the id must be a valid
    // and unique test name.
    friend void PrintTo(const Game& game, std::ostream* out) { *out << game.id; }
};

class EachGame : public Arcade, public testing::WithParamInterface<Game> {
protected:
    // The id is tried first and the asset only if nothing has that id, so one field serves both
    // the games whose pieces have an id and the one whose pieces are known by their picture.
    std::vector<Ref<>> pieces() {
        const auto byId = findAll({.id = GetParam().piece});
        return byId.empty() ? findAll({.asset = GetParam().piece}) : byId;
    }
};

// A board earns its three stars whatever happened on the way, and so does a set of bunnies with no miss, although
// the third hit comes before its own star is filled.
INSTANTIATE_TEST_SUITE_P(Arcade, EachGame,
                         testing::Values(Game{"PopNumber", 4, 3, "bubble"}, Game{"MatchGame", 2, 3, "bubble"},
                                         Game{"MemoryGame", 4, 3, "tile"}, Game{"WhackAMole", 4, 3, "bunny"},
                                         Game{"ShapeRainGame", 5, 3, "shapes"}),
                         testing::PrintToStringParamName());

// Coins add up from level to level: with 3 stars a set, 3 are expected after level 1 and 12 after
// level 4. ASSERT_NO_FATAL_FAILURE is needed because a fatal failure inside the helper would
// otherwise end only the helper and let the loop go on.
TEST_P(EachGame, IsPlayedToItsEndAtEveryLevelAndBooksItsStars) {
    for (int level = 1; level <= GetParam().levels; ++level) {
        driver().play(GetParam().id, level);
        ASSERT_EQ(host().currLevelIndex(), level);
        ASSERT_NO_FATAL_FAILURE(players::playSet(*this, 2));
        EXPECT_EQ(app().character().GetAvailableCoins(), level * GetParam().stars);
    }
}

// The game is started only once, so the second set must follow from the first by itself, and the
// stars of both add up to 2 * 3 = 6.
TEST_P(EachGame, GoesOnToASecondSetOnAWideScreenWithTheVoiceOff) {
    options.size = {1920, 1080};
    app().state().voiceOver = false;
    driver().play(GetParam().id);
    for (int set = 0; set < 2; ++set) ASSERT_NO_FATAL_FAILURE(players::playSet(*this));
    EXPECT_EQ(host().score().starCount, 2 * GetParam().stars);
}

TEST_P(EachGame, LeavesNothingBehindWhenItIsResetOrLeftInTheMiddleOfAMove) {
    // The counts are taken on a blank scene that has had time to settle, and again in the same
    // state at the end, so that the two can be compared.
    blankScene();
    wait(2s);
    const DriverStats before = driver().counts();
    // Four seconds give the pieces time to arrive, while only 100 ms follow the tap, so that
    // whatever comes next interrupts the move it began.
    const auto startAMove = [this] {
        wait(4s);
        ASSERT_FALSE(pieces().empty());
        tap(pieces().front()->toScreen({0, 10}));
        wait(100ms);
    };

    driver().play(GetParam().id, 2);
    startAMove();
    // These handles are kept across the reset. Each must test as false afterwards, which tells
    // that the old pieces are gone and not just replaced in the search results.
    const auto old = pieces();
    host().activity()->reset();
    EXPECT_TRUE(std::ranges::none_of(old, [](const Ref<>& piece) { return static_cast<bool>(piece); }));
    ASSERT_NO_FATAL_FAILURE(players::playSet(*this));

    startAMove();
    blankScene();
    wait(2s);
    const DriverStats after = driver().counts();
    // No physics body may remain at all, whereas nodes, timers and tweens are held against the
    // blank scene's own. Timers and tweens are compared as one sum, so only their total matters.
    EXPECT_EQ(after.bodies, 0);
    EXPECT_EQ(after.nodes, before.nodes);
    EXPECT_EQ(after.timers + after.tweens, before.timers + before.tweens);
}

// Bubbles bounce off the walls, and off the back button and the level menu, so that none drifts under them.
TEST_F(Arcade, BubblesStayInsideTheirWallsForAMinuteAndKeepMoving) {
    driver().play("PopNumber", 4);
    const Bounds room = app().state().visible();
    const std::vector<Bounds> controls{find({.id = "back"})->bounds(), find({.id = "levelMenu"})->bounds()};
    // The handles are fetched once per call, so a watch covers a single board and has to be
    // started anew after a reset. Positions are checked once a second, not at each frame.
    const auto watch = [&](int seconds) {
        const auto bubbles = findAll({.id = "bubble"});
        ASSERT_EQ(bubbles.size(), 26u);
        for (int second = 0; second < seconds; ++second) {
            wait(1s);
            for (const Ref<>& bubble : bubbles) {
                const Vec2 at = bubble->position();
                // Growing by a negative amount shrinks the room: the middle of a bubble must stay
                // at least 50 units inside each edge.
                ASSERT_TRUE(room.grown(-50).contains(at));
                // A bounce may press a bubble a little into what it bounces off, but never halfway to its middle.
                const double reach = bubble.as<Bubble>()->radius() / 2;
                for (const Bounds& control : controls) ASSERT_FALSE(control.grown(reach).contains(at)) << at.x;
            }
        }
    };
    // A crowd is most likely to squeeze one out as it is dealt.
    for (int board = 0; board < 20; ++board) {
        watch(1);
        host().activity()->reset();
    }
    // The board dealt by the last reset of the loop is the one watched for the full minute.
    watch(60);

    // The mean is tested and not each bubble, so a single slow one is allowed: the 26 speeds
    // together must exceed 26 * 50 = 1300.
    double speeds = 0;
    for (const Ref<>& bubble : findAll({.id = "bubble"})) speeds += app().physics().bodyOf(bubble).velocity().length();
    EXPECT_GT(speeds / 26, 50);
}

TEST_F(Arcade, TheBowCallsTheLetterAndTakesNoTapWhileItsArrowFlies) {
    driver().play("PopNumber", 4);
    wait(300ms);
    const Ref<> target = host().activity()->getSampleObj();
    EXPECT_EQ(players::textOn(target), questionText());
    // Letters are spoken by their place in the alphabet: "A" gives "abc1" and "Z" gives "abc26".
    EXPECT_THAT(takeSounds(), Contains("abc" + std::to_string(questionText().at(0) - 'A' + 1)));

    const auto bubbles = findAll({.id = "bubble"});
    // If the target happens to be the first bubble the second is taken, so this tap is always a
    // wrong one. The tap on the target follows with no wait, while the arrow is still in flight,
    // and must be ignored: one miss is heard and all 26 bubbles remain.
    tap(bubbles[bubbles[0] == target ? 1 : 0]->toScreen({0, 45}));
    tap(target->toScreen({0, 45}));
    wait(3s);
    EXPECT_EQ(std::ranges::count(takeSounds(), "punchMiss"), 1);
    EXPECT_EQ(findAll({.id = "bubble"}).size(), 26u);
}

TEST_F(Arcade, TheNextTargetTakesThePlateOnlyOnceTheLastHasLeftIt) {
    driver().play("PopNumber");
    wait(300ms);
    const std::string first = questionText();
    tap(host().activity()->getSampleObj()->toScreen({0, 45}));
    // Steps one frame at a time, since a longer wait could jump over a short moment in which both
    // questions are visible.
    for (int frame = 0; frame < 360; ++frame) {
        int shown = 0;
        // Visibility is read from the parent of the text. Two question nodes may exist at once, as
        // long as no more than one has a parent that shows.
        for (const Ref<>& text : findAll({.id = "question"})) shown += text->parent()->alpha() > 0;
        ASSERT_LE(shown, 1) << "at frame " << frame;
        driver().step();
    }
    // Without a new question the loop above would have passed without watching any change.
    EXPECT_NE(questionText(), first);
}

TEST_F(Arcade, AMatchingBubblePopsOnceAndOthersComeBackToTheirPlaces) {
    driver().play("MatchGame");
    while (!(waitFor({.id = "question"}) && questionText().find('1') != std::string::npos)) host().activity()->reset();
    // Boards are dealt again until the question has a 1 in it, so it is the singular wording, and
    // the sound "item", that get checked here.
    EXPECT_EQ(questionText(), "Pop all the bubbles with 1 item");
    wait(3s);
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"popAll", "item"}));

    bool poppedOne = false;
    for (const Ref<>& bubble : findAll({.id = "bubble"})) {
        const bool matches = bubble.as<Bubble>()->val() == 1;
        // std::exchange returns the old value, so the first matching bubble sees false and is
        // tapped, and later matching ones see true and are skipped. That is why exactly one "pop"
        // is expected at the end.
        if (matches && std::exchange(poppedOne, true)) continue;
        const Vec2 home = bubble->toScreen();
        // Eight taps in a row on the same spot: a matching bubble must not pop again, and another
        // must be back at the place noted before the first tap.
        for (int i = 0; i < 8; ++i) tap(home);
        wait(1s);
        EXPECT_EQ(bubble->alpha(), matches ? 0 : 1);
        EXPECT_EQ(bubble->toScreen(), home);
    }
    EXPECT_EQ(std::ranges::count(takeSounds(), "pop"), 1);
    EXPECT_EQ(host().score().qCount, 0);
}

TEST_F(Arcade, MemoryShowsTwoTilesAtMostAndATileTappedAgainTurnsDown) {
    driver().play("MemoryGame", 3);
    const auto tiles = findAll({.id = "tile"});
    const auto facesShown = [this] { return findAll({.id = "face"}).size(); };
    // The first pass turns the tile up, leaving one face, and the second tap on the same tile
    // turns it down, leaving none.
    for (const std::size_t shown : {1, 0}) {
        tap(tiles[0]);
        wait(600ms);
        EXPECT_EQ(facesShown(), shown);
    }

    const Face face = tiles[0].as<MemoryTile>()->face();
    tap(tiles[0]);
    // Each tile with another face is tapped without a wait, yet only one may join the first. Tiles
    // with the same face are left out so that the pair cannot match and has to turn down again.
    for (const Ref<>& tile : tiles) {
        if (tile.as<MemoryTile>()->face() != face) tap(tile);
    }
    EXPECT_EQ(facesShown(), 2u);
    // A reset is refused while the two unequal tiles lie open and allowed once they are down.
    EXPECT_FALSE(canReset());
    wait(1500ms);
    EXPECT_EQ(facesShown(), 0u);
    EXPECT_TRUE(canReset());
    players::playSet(*this);
}

TEST_F(Arcade, AFourthQuickHitOnABunnyIsIgnoredAndTheNextSetComes) {
    driver().play("WhackAMole");
    // Waits until at least that many targets are up at the same moment. The limit is generous
    // because the last step needs two at once, which depends on the draws.
    const auto targetsUp = [this](std::size_t count) {
        return waitUntil([&] { return players::raisedSigns(*this, true).size() >= count; }, 600s);
    };
    for (int hit = 0; hit < 2; ++hit) {
        ASSERT_TRUE(targetsUp(1));
        tap(players::raisedSigns(*this, true).front());
        wait(1s);
    }
    // Two hits are in, so two targets tapped in the same moment make the third and the fourth. The
    // sounds are dropped first, so the single "punch" expected below can only belong to the third.
    ASSERT_TRUE(targetsUp(2));
    takeSounds();
    const auto signs = players::raisedSigns(*this, true);
    for (const Ref<>& sign : signs) tap(sign);
    wait(2s);
    // The set has had its last hit, so tapping every bunny now must not add a punch either.
    for (const Ref<>& bunny : findAll({.id = "bunny"})) tap(bunny);
    ASSERT_TRUE(waitUntil([this] { return host().setsCompleted() == 1; }));

    EXPECT_EQ(std::ranges::count(takeSounds(), "punch"), 1);
    EXPECT_EQ(host().currEffect()->count(), 0);
    players::playSet(*this);
    // One correct answer for the set played by hand above and one for the set that playSet has
    // just finished.
    EXPECT_EQ(host().score().correctCount, 2);
}

TEST_F(Arcade, EveryBunnyComesUpInFullViewOnEveryScreen) {
    for (const Size size : {Size{1024, 742}, Size{1024, 768}, Size{1920, 1080}}) {
        options.size = size;
        start();
        driver().play("WhackAMole", 3);
        std::vector<Ref<>> seen;
        // The condition does the checking as it is polled: each bunny is tested when it is first
        // seen fully opaque and then remembered, so one that comes up again is not counted twice.
        // The wait ends once seven different bunnies have been up.
        ASSERT_TRUE(waitUntil(
            [&] {
                for (const Ref<>& bunny : findAll({.id = "bunny"})) {
                    if (bunny->alpha() < 1 || std::ranges::count(seen, bunny) > 0) continue;
                    EXPECT_TRUE(app().state().visible().grown(1).contains(bunny->bounds()));
                    seen.push_back(bunny);
                }
                return seen.size() == 7;
            },
            120s));
    }
}

/// How many points of a grid over and around the room lie in the shapes.
struct Coverage {
    // Points in exactly one shape, and points in two or more, which are overlaps.
    int once = 0, twice = 0;
    int inClearCorners = 0;  ///< In one shape, and in the clear part of another's picture.
    int outside = 0;

    Coverage(const std::vector<Ref<>>& shapes, const Bounds& room) {
        constexpr int kGrid = 16, kMargin = 100;
        // Sampling starts at the top edge but goes 100 units past the other three, so that shapes
        // pushed out at the sides or the bottom are noticed.
        for (int y = 0; y < room.bottom + kMargin; y += kGrid) {
            for (int x = -kMargin; x < room.right + kMargin; x += kGrid) sample(shapes, room, {x, y});
        }
    }

    void sample(const std::vector<Ref<>>& shapes, const Bounds& room, Vec2 point) {
        int pictures = 0, solids = 0;
        for (const Ref<>& shape : shapes) {
            // Shapes too far away to matter are skipped before the costlier conversion to local
            // coordinates.
            if (shape->position().distanceTo(point) > shape->width()) continue;
            // The point is turned into the shape's own coordinates, so its rotation counts. The
            // bounds stand for the whole rectangular picture, covers for the outline only.
            pictures += shape->localBounds().contains(shape->toLocal(point));
            solids += shape->covers(shape->toLocal(point));
        }
        once += solids == 1;
        twice += solids > 1;
        // A point inside one shape and in the empty corner of a neighbour's picture gives solids 1
        // and pictures 2, and is counted. Shapes that collided as boxes would leave hardly any
        // such points.
        inClearCorners += solids == 1 && pictures > 1;
        outside += solids > 0 && !room.grown(5).contains(point);
    }
};

TEST_F(Arcade, ShapesPileUpByTheirOutlinesAndWigglingLosesNone) {
    driver().play("ShapeRainGame", 5);
    for (int board = 0; board < 4; ++board) {
        host().activity()->reset();
        wait(8s);
        const auto fits = players::readFigureQuestion(*this);
        for (const Ref<>& shape : findAll({.asset = "shapes"})) {
            // Only shapes that do not fit the question are tapped, up to three times each, so the
            // pile is shaken without any being popped.
            for (int i = 0; i < 3 && !fits(shape); ++i) tap(shape);
        }
        wait(6s);

        const auto shapes = findAll({.asset = "shapes"});
        const Bounds room = app().state().visible();
        for (const Ref<>& shape : shapes) EXPECT_TRUE(room.contains(shape->position()));
        const Coverage pile{shapes, room};
        // Points are 16 units apart. With 20 shapes more than 300 points must lie in a single one;
        // if 1000 do, fewer than 20 may lie in an overlap and more than 100 must lie in clear
        // corners.
        EXPECT_GT(pile.once, 15 * std::ssize(shapes));
        EXPECT_LT(pile.twice, pile.once / 50);
        EXPECT_GT(pile.inClearCorners, pile.once / 10) << "they lie as boxes would";
        EXPECT_EQ(pile.outside, 0);
    }
}

TEST_F(Arcade, ShapeRainSpeaksItsQuestionCountsAloudAndTellsOfWrongTaps) {
    driver().play("ShapeRainGame");
    EXPECT_FALSE(canReset());
    ASSERT_TRUE(waitFor({.id = "question"}));
    EXPECT_TRUE(canReset());
    wait(4s);
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"TouchAllThe", "shapes"}));

    const auto fits = players::readFigureQuestion(*this);
    const auto shapes = findAll({.asset = "shapes"});
    // Both searches are dereferenced unchecked, so the board must hold at least one shape that
    // fits and one that does not.
    tap(*std::ranges::find_if_not(shapes, fits));
    wait(1s);
    EXPECT_THAT(takeSounds(), testing::AllOf(Contains("partReturn"), Not(Contains("pop"))));
    tap(*std::ranges::find_if(shapes, fits));
    wait(1s);
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"pop", "nm1"}));
    EXPECT_EQ(findAll({.asset = "shapes"}).size(), shapes.size() - 1);
}

TEST_F(Arcade, ShapeRainEndsWithTheRainIfEveryShapeWasPoppedAsItFell) {
    driver().play("ShapeRainGame");
    // The same draws again tell what will fall, which no child could know.
    ShapeShower shower;
    do {
        // A copy of the generator is drawn from, so the app's own stays where it was and the reset
        // below deals this very shower. The copy must be made before the reset.
        Random sameDraws = app().random();
        shower = drawShapeShower(sameDraws, 1);
        // Deals again until none of the last six drops is correct, so the rain goes on after the
        // last shape that can be popped.
        host().activity()->reset();
    } while (std::ranges::any_of(std::span{shower.drops}.last(6), [&](auto drop) { return shower.isCorrect(drop); }));

    std::vector<Ref<>> fallen;
    const auto isNew = [&](const Ref<>& shape) { return shape && std::ranges::count(fallen, shape) == 0; };
    for (const Combination drop : shower.drops) {
        // Shapes that fit are popped as they come but the others stay, so each drop is recognised
        // by not being in the list yet.
        ASSERT_TRUE(waitUntil([&] { return isNew(find({.asset = "shapes"})); }));
        fallen.push_back(find({.asset = "shapes"}));
        if (shower.isCorrect(drop)) tap(fallen.back()->toScreen({0, 30}));
    }
    EXPECT_TRUE(waitUntil([this] { return host().setsCompleted() == 1; }));
}

}  // namespace
}  // namespace plimble
