/*
 * Covers two board games, a domino snake and the sharing of sweets among plates. The rules of each
 * draw are tested without the app, over many seeds; the activities are then played by dragging,
 * tapping and waiting. In the sharing game the machine has to be tapped before sweets and plates
 * appear, so most of its tests go through one helper that does so.
 */
#include <set>

#include "activities/games/boards/DominoSnake.h"
#include "activities/games/boards/Sharing.h"
#include "app/AppState.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "harness/players/BoardPlayers.h"
#include "harness/players/Players.h"
#include "harness/players/Trials.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::IsEmpty;

// The draws are random, so there must be enough seeds for each allowed outcome to turn up; the
// test of the totals compares whole sets and would fail if one were missing.
constexpr int kSeeds = 500;

TEST(Sharing, EachLevelHasItsOwnPlatesAndTotals) {
    using Totals = std::map<int, std::set<int>>;
    // Gathers the totals seen for each number of plates. Comparing the result exactly shows both
    // that nothing else is drawn and that nothing allowed is left out.
    const auto totalsByPlates = [](int levelIndex, int top) {
        Totals totals;
        for (int seed = 0; seed < kSeeds; ++seed) {
            Random random(seed);
            const Sharing sharing = drawSharing(random, levelIndex, {.startNum = 1, .endNum = top});
            totals[sharing.plates].insert(sharing.total());
        }
        return totals;
    };
    // Up to 10, two plates get 2 to 5 sweets each and three plates get 1 to 3. At the next level,
    // up to 20, three plates get 3 to 6 and four get 2 to 5.
    EXPECT_EQ(totalsByPlates(1, 10), (Totals{{2, {4, 6, 8, 10}}, {3, {3, 6, 9}}}));
    EXPECT_EQ(totalsByPlates(2, 20), (Totals{{3, {9, 12, 15, 18}}, {4, {8, 12, 16, 20}}}));
}

TEST(DominoSnake, OnlyNeighboursMatchAndEachTileDealtJoinsThoseBeforeIt) {
    for (int seed = 0; seed < kSeeds; ++seed) {
        Random random(seed);
        const auto [tiles, order] = drawDominoSnake(random, {.startNum = 1, .endNum = 10});
        ASSERT_EQ(tiles.size(), 13u);
        for (int a = 0; a < 13; ++a) {
            ASSERT_TRUE(tiles[a].value >= 1 && tiles[a].value <= 10);
            for (int b = a + 1; b < 13; ++b) {
                // Neighbours are joined in turn by picture and by value: tiles 0 and 1 share a
                // picture, 1 and 2 a value, 2 and 3 a picture again. Any other pair must differ in
                // both.
                ASSERT_EQ(tiles[a].picture == tiles[b].picture, b == a + 1 && a % 2 == 0);
                ASSERT_EQ(tiles[a].value == tiles[b].value, b == a + 1 && a % 2 == 1);
            }
        }

        std::set<int> laid;
        for (const int index : order) {
            laid.insert(index);
            // The tiles laid so far must form one run without a gap. Tiles 4, 5 and 6 give 6 - 4 +
            // 1 = 3, which is their number; 4 and 6 alone would give 3 for two tiles.
            ASSERT_EQ(*laid.rbegin() - *laid.begin() + 1, std::ssize(laid));
        }
        ASSERT_EQ(laid.size(), 13u);
        ASSERT_EQ(*laid.begin(), 0);
    }
}

using Domino = AppTest;

TEST_F(Domino, TheSnakeIsLaidAtEveryLevel) { players::playEveryLevel(*this, "DominoGame", 3); }

TEST_F(Domino, ThreeTilesAreDealtAndOneThatIsPickedUpSaysItsLetter) {
    driver().play("DominoGame", 3);
    wait(1s);
    const auto tray = players::loosePieces(*this);
    ASSERT_EQ(tray.size(), 3u);
    // Read before the drag, from the second child of the tile's group. An "A" is expected to sound
    // as "abc1".
    const char letter = tray[0]->asGroup()->children()[1]->describe().text.value().at(0);

    drag(tray[0], {900, 200});
    EXPECT_THAT(takeSounds(), Contains("abc" + std::to_string(letter - 'A' + 1)));
}

TEST_F(Domino, TheScoreOfAnEarlierActivityDoesNotCoverTheTray) {
    driver().play("Colors");
    ASSERT_TRUE(find({.text = "Correct: 0"}));
    // The host is handed the next activity directly, so it is the same host that must clear away
    // the earlier score.
    players::hostOf(*this).takeUp(*consts::getActivityData("DominoGame"), ActivityType::Games, 1);
    EXPECT_FALSE(find({.text = "Correct: 0"}));
}

class DivideEqually : public AppTest {
protected:
    void startTheMachine(int level) {
        driver().play("DivideEqually", level);
        wait(600ms);
        tapOn({.asset = "blender"});
    }
    std::vector<Ref<>> sweets() { return players::loosePieces(*this, "fruit"); }
};

TEST_F(DivideEqually, TheSweetsAreSharedAtEveryLevel) { players::playEveryLevel(*this, "DivideEqually", 3); }

TEST_F(DivideEqually, AnIdleChildIsShownTheMachineToTap) {
    driver().play("DivideEqually");
    const Ref<> machine = find({.asset = "blender"});
    ASSERT_TRUE(waitUntil([&] { return machine->rotation() != 0; }, 10s)) << "no idle hint";
}

TEST_F(DivideEqually, TheQuestionIsSpokenWhenThePlatesAreThere) {
    startTheMachine(1);
    ASSERT_TRUE(waitUntil([&] { return findAll({.asset = "plates"}).size() > 1; }));
    takeSounds();
    wait(5s);
    auto sounds = takeSounds();
    // The popping sounds are removed because ElementsAre demands the exact list, and here only the
    // three parts of the spoken question and their order matter.
    std::erase_if(sounds, [](const std::string& name) { return name == "pop" || name == "eqPop"; });
    EXPECT_THAT(sounds, testing::ElementsAre("divide", "nm" + std::to_string(sweets().size()), "sweetsEqually"));
}

TEST_F(DivideEqually, TheMascotEatsEverySweet) {
    driver().play("DivideEqually", 2);
    for (int set = 0; set < 4; ++set) {
        players::playQuestion(*this);
        ASSERT_TRUE(waitUntil([&] { return !find({.id = "fruit"}); }));
        // A set is not counted until the sweets are eaten: after the first question the count is
        // still 0 when the last one disappears.
        EXPECT_EQ(players::hostOf(*this).setsCompleted(), set);
        ASSERT_TRUE(waitUntil([&] { return !find({.asset = "plates"}); }));
    }
}

TEST_F(DivideEqually, OfTwoSweetsLetGoTogetherOnlyOneGetsAPlatesLastPlace) {
    startTheMachine(2);
    ASSERT_TRUE(waitFor({.id = "question"}));
    const auto plates = findAll({.asset = "plates"});
    const Vec2 plate = plates.front()->position();
    // With 12 sweets on 4 plates the share is 3, so sweets are dragged until 12 - 3 + 1 = 10 are
    // loose. Two then lie on the first plate, which has one place left.
    const std::size_t total = sweets().size(), share = total / plates.size();
    while (sweets().size() > total - share + 1) drag(sweets().back(), plate);

    const auto loose = sweets();
    // Both fingers hold a sweet over the plate before either lets go. In the example 9 sweets must
    // be loose afterwards, the refused one among them and back below the plates.
    for (const int finger : {1, 2}) {
        engine().input().fingerDown(finger, loose[loose.size() - finger]->position());
        engine().input().fingerMoved(finger, plate);
    }
    for (const int finger : {1, 2}) engine().input().fingerUp(finger, plate);
    wait(1s);
    EXPECT_EQ(sweets().size(), total - share);
    for (const Ref<>& sweet : sweets()) EXPECT_GT(sweet->y(), 550);
}

TEST_F(DivideEqually, TheMachineRunsOnceAndANewLevelBringsItBackEmpty) {
    startTheMachine(1);
    wait(1500ms);
    const Ref<> machine = find({.asset = "blender"});
    tap(machine);
    EXPECT_THAT(takeSounds(), Contains("blender").Times(1));

    players::changeLevel(*this, "1-10", "1-20");
    wait(6s);
    // The handle was fetched before the change of level, so this also requires that the same
    // machine is kept and moved back, not replaced.
    EXPECT_EQ(machine->position(), app().state().center);
    EXPECT_THAT(findAll({.id = "fruit"}), IsEmpty());
    EXPECT_THAT(findAll({.asset = "plates"}), IsEmpty());
    EXPECT_EQ(driver().counts().bodies, 1) << "the mascot's";
    players::playSet(*this);
}

}  // namespace
}  // namespace plimble
