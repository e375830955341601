/*
 * Tests what is kept for a child: the current profile, ages, daily sessions, levels, completed
 * items, scores, creations and stickers. The fixture's constructor starts the core, and tests call
 * start() or saveAndRestart() for a new beginning. Time is advanced with pass(), so ages and
 * session lengths come out exact. install() gives a pack its layout and makes it the one that the
 * following calls mark and count in.
 */
#include "CoreTest.h"
#include "app/consts/Consts.h"
#include "app/profiles/LevelRules.h"
#include "engine/motion/Clock.h"

namespace plimble {
namespace {

using testing::ElementsAre;

class Children : public CoreTest {
protected:
    Children() { start(); }

    void pass(std::chrono::seconds time) { engine().clock().skip(time); }
    LevelIds after(int level, Zone zone = {}) {
        character().SetLevel(level);
        character().SetZone(zone);
        return character().GetNextLevelIds();
    }
};

TEST_F(Children, RemovingAProfileKeepsTheCurrentChildWhereItCan) {
    // Profiles are 1 Player, 2 B and 3 C. Removing one before the current child shifts its index
    // but not the child. Removing the current child hands over to the one that moves into its
    // place or, at the end of the list, to the one before. Indexes 0 and 4 name no profile and
    // leave B current.
    const struct {
        int current, removed;
        const char* then;
    } cases[] = {{3, 1, "C"}, {3, 2, "C"}, {3, 3, "B"}, {1, 1, "B"}, {1, 3, "Player"}, {2, 4, "B"}, {2, 0, "B"}};
    for (const auto& [current, removed, then] : cases) {
        start();
        character().New("B");
        character().New("C");
        character().SetCurrent(current);
        character().Remove(removed);
        EXPECT_EQ(character().GetCurrent().name, then) << current << " " << removed;
    }
    start();
    EXPECT_FALSE(character().Remove(1));
}

TEST_F(Children, GrowOlderOnTheAnniversary) {
    // The clock begins in March of a leap year, after the leap day, so the anniversary is 365 days
    // away and at 364 the child is still 5.
    pass(std::chrono::days{364});
    EXPECT_EQ(character().CalculateCurrentAge(1), 5);
    pass(std::chrono::days{1});
    EXPECT_EQ(character().CalculateCurrentAge(1), 6);
    character().UpdateAge(1, 3);
    EXPECT_EQ(character().CalculateCurrentAge(1), 3);
}

TEST_F(Children, ADaysPlayAddsUpAcrossStarts) {
    // A run lasts 300 + 300 seconds, and two make 1200. The save halfway must not count its five
    // minutes twice, and the restart must add to the day's session instead of replacing it.
    for (int run = 0; run < 2; ++run) {
        character().updateGameResults(1, 1, 2);
        pass(5min);
        character().SaveSession();
        pass(5min);
        saveAndRestart();
    }
    const auto session = decoded<SessionRecord>(document("session1_20240315.json"));
    EXPECT_EQ(session.sessionLength, 1200);
    EXPECT_EQ(session.coins, 4);
    EXPECT_EQ(character().GetCurrent().totalTime, 1200);

    pass(24h);
    character().StartSession();
    character().SaveSession();
    EXPECT_EQ(decoded(document("session1_20240316.json")["coins"], -1), 0);
}

TEST(LevelChoice, IsTheFirstLevelNotYetPassed) {
    // A level passes when its first number reaches the threshold and the second is at least 2.7
    // times the first: 270 / 100 passes, 269 / 100 does not, and 297 / 99 fails on the first
    // number. A passed level 2 does not make up for a failed level 1. With all three passed, the
    // last is returned.
    const struct {
        std::map<int, LevelProgress> levels;
        int threshold, expected;
    } cases[] = {
        {{}, 100, 1},
        {{{1, {99, 297}}}, 100, 1},
        {{{1, {100, 270}}}, 100, 2},
        {{{1, {100, 269}}, {2, {100, 300}}}, 100, 1},
        {{{1, {120, 330}}, {2, {40, 120}}}, 100, 2},
        {{{1, {120, 330}}, {2, {40, 120}}}, 3, 3},
        {{{1, {3, 9}}, {2, {3, 9}}, {3, {3, 9}}}, 3, 3},
    };
    for (const auto& [levels, threshold, expected] : cases)
        EXPECT_EQ(firstUnpassedLevel({levels}, 3, threshold), expected);
}

TEST_F(Children, ThePlayModeDecidesTheLevelUntilAReset) {
    const auto levelIn = [&](PlayState mode) {
        character().SetActivity("Colors", "Learn", mode);
        return character().GetActivity().level;
    };
    levelIn(PlayState::Manual);
    character().SetActivityLastLevel(1);
    character().updateGameResults(3, 3, 9);
    character().SetActivityLastLevel(3);
    // Manual goes back to the last level, 3. Test takes the results given for level 1 as a pass
    // and offers 2, while Auto asks for more and stays at 1.
    EXPECT_EQ(levelIn(PlayState::Manual), 3);
    EXPECT_EQ(levelIn(PlayState::Test), 2);
    EXPECT_EQ(levelIn(PlayState::Auto), 1);

    character().ResetActivity();
    EXPECT_EQ(levelIn(PlayState::Manual), 1);
    EXPECT_EQ(character().GetAvailableCoins(), 9);
}

TEST_F(Children, LevelsAreMarkedInTheirSubPackOrSize) {
    install("flow", R"({"pack_type": "Flow", "num_levels_per_size": 150})");
    character().SetZone(Zone::subPack(2));
    character().SetLevel(4);
    character().SetCompletedItem();
    EXPECT_TRUE(character().IsCompletedItem(4, "flow"));
    EXPECT_EQ(character().GetPackNumCompletedItems("flow", "pack2"), 1);
    character().SetZone(Zone::subPack(1));
    EXPECT_FALSE(character().IsCompletedItem(4, "flow"));

    install("zubodots", R"({"pack_type": "Dots"})");
    // Dots levels are marked by size, not sub-pack. Expert is the third size, so its mark follows
    // two nulls in the saved list.
    state().dotsNumSize = SizeOption::Expert;
    character().SetCompletedItem();
    EXPECT_TRUE(character().IsCompletedItem(4, "zubodots"));
    state().dotsNumSize = SizeOption::Starter;
    EXPECT_FALSE(character().IsCompletedItem(4, "zubodots"));
    EXPECT_THAT(character().Save()["completedItems"],
                IsJson(R"({"flow": {"pack2": {"L4": true}}, "zubodots": [null, null, {"L4": true}]})"));
}

TEST_F(Children, OnlyTheBestScoreIsKept) {
    install("balloonPop", "{}");
    character().ReportCurrentActivityScore(5, 2);
    character().ReportCurrentActivityScore(3, 2);
    EXPECT_EQ(character().GetCurrentActivityBestScore(2), 5);
    EXPECT_EQ(character().GetCurrentActivityBestScore(), 0);
    EXPECT_EQ(character().GetPackNumCompletedItems("balloonPop"), 1);
}

TEST_F(Children, TheNextLevelAlwaysExists) {
    const auto part = Zone::subPack;
    // The zone comes from the level arrived at: level 3 has 5, and level 2 names none and gives 0.
    // Level 18 lies beyond the three, so level 1 follows.
    install("christmaspuzzle", R"({"pack_type": "Puzzle", "levels": [{"zone": 2}, {}, {"zone": 5}]})");
    EXPECT_EQ(after(2), (LevelIds{3, {5}}));
    EXPECT_EQ(after(1, {2}), (LevelIds{2, {0}}));
    EXPECT_EQ(after(18), (LevelIds{1, {2}}));

    install("zubomaze", R"({"pack_type": "Maze", "num_levels_per_size": 12})");
    EXPECT_EQ(after(11), (LevelIds{12, {}}));
    EXPECT_EQ(after(12), (LevelIds{1, {}}));
    EXPECT_EQ(after(12, part(3)), (LevelIds{1, part(3)}));

    install("zubodots", R"({"pack_type": "Dots"})");
    state().availableMazes.resize(40);
    EXPECT_EQ(after(40), (LevelIds{1, {}}));

    // Levels are counted from the nested lists: pack 1 has 2 + 2 = 4, pack 2 has 2 + 1 = 3, so
    // level 3 ends pack 2 although num_levels_per_size is 4. The last pack leads back to the
    // first, as does pack 9, which does not exist.
    install("flow", R"({"pack_type": "Flow", "num_levels_per_size": 4, "levels": [[[1, 2], [3, 4]], [[1, 2], [3]]]})");
    EXPECT_EQ(after(3, part(1)), (LevelIds{4, part(1)}));
    EXPECT_EQ(after(4, part(1)), (LevelIds{1, part(2)}));
    EXPECT_EQ(after(3, part(2)), (LevelIds{1, part(1)}));
    EXPECT_EQ(after(1, part(9)), (LevelIds{1, part(1)}));

    install("SpotDiff", R"({"pack_type": "SpotDiff", "num_levels_per_size": 20})");
    EXPECT_EQ(after(20, part(3)), (LevelIds{1, part(4)}));
    EXPECT_EQ(after(20, part(4)), (LevelIds{1, part(1)}));
}

TEST_F(Children, CreationsGetIdsOfTheirOwnAndArePlayedInTurn) {
    const CreationId first = character().CreateCustomID();
    // Made at the same instant as the first, so its number moves up by one to stay unique.
    const CreationId second = character().CreateCustomID();
    EXPECT_EQ(first.number(), noonOfTheIdes());
    EXPECT_EQ(second.number(), noonOfTheIdes() + 1);
    for (const CreationId& id : {first, second}) documents.write("puzzles/p" + id.text + ".jpg", "");

    start();
    EXPECT_EQ(character().CreateCustomID().number(), noonOfTheIdes() + 2);
    character().SetLevel(2, MyCreationType::Puzzle);
    EXPECT_EQ(character().GetLevelName(), "puzzles/p" + second.text + ".jpg");
    character().LevelUp();
    EXPECT_EQ(character().GetLevelID(), first);
    character().SetLevel(7);
    EXPECT_EQ(character().GetLevelName(), "p7");
}

TEST_F(Children, StickersKeepTheirSlots) {
    const WinItem duck{"res1", 8}, kite{"res1", 9};
    for (int slot = 1; slot <= 3; ++slot) character().SetWinItem(slot, duck);
    character().SetWinItem(2, kite);
    // Takes away one duck, not both. An item matches only if both parts do, so res2 with 8 removes
    // nothing.
    character().removeWinItem(duck);
    character().removeWinItem({"res2", 8});
    EXPECT_THAT(character().GetWinItems(), ElementsAre(kite, duck));
}

TEST_F(Children, SomePictureActivityIsAlwaysAvailable) {
    for (int index = 1; index <= 4; ++index) character().SetActivityUserEnableState(index, false);
    EXPECT_THAT(character().GetAvailableActivities(), ElementsAre("activityPuzzle"));
    EXPECT_TRUE(character().GetActivityUserEnableState(1));
}

}  // namespace
}  // namespace plimble
