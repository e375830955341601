/*
 * Checks the two menu pages that lead to a spot-the-difference level: the page of parts and the
 * page of a part's levels. The fixture fetches the pack and makes it the current one; tests then
 * write progress or a zone straight into the character, open a page and compare its buttons,
 * counts and stars with that state. Taps are judged by the zone and level that the character holds
 * afterwards.
 */
#include <gmock/gmock.h>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/input/Input.h"
#include "harness/AppTest.h"

namespace plimble {
namespace {

class SpotDiffViews : public AppTest {
protected:
    void SetUp() override { fetchPack(); }

    void fetchPack() {
        app().packManager().getRemotePack(consts::SpotDiffPackName);
        ASSERT_TRUE(waitUntil([&] { return !app().packManager().isDownloading(consts::SpotDiffPackName); }));
        ASSERT_TRUE(app().packManager().SetCurrentPackName(consts::SpotDiffPackName));
    }

    /// Marks a level of a part as done, as finishing it would.
    void complete(int part, int level) {
        // Zone and level come first, since SetCompletedItem takes no arguments and marks whatever
        // the character currently stands on.
        app().character().SetZone(Zone::subPack(part));
        app().character().SetLevel(level);
        app().character().SetCompletedItem();
    }

    void openPartPage() {
        gotoScene(consts::spotDiffPackSelectScreenName);
        // Waits for the last part's button as the sign that the page is built.
        ASSERT_TRUE(waitFor({.id = "pack4"}, 5s));
    }

    Bounds screen() { return Bounds::around(app().state().center, {app().state().screenW, app().state().screenH}); }
};

TEST_F(SpotDiffViews, ThePartPageShowsEachPartsSceneAndCountAndOpensItsLevels) {
    complete(2, 5);
    complete(2, 6);
    openPartPage();
    EXPECT_FALSE(find({.id = "pack5"}));
    for (const char* cover : {"levels/im2_1.jpg", "levels/im3_1.jpg", "levels/im46_1.jpg", "levels/im40_1.jpg"})
        EXPECT_TRUE(find({.asset = cover})) << cover;
    // Part 2 alone has progress, so the other three parts show zero.
    EXPECT_EQ(findAll({.text = "0/20"}).size(), 3U);
    EXPECT_TRUE(find({.text = "2/20"}));

    // The first tap holds: a second one before the scene changes chooses nothing.
    for (const char* part : {"pack3", "pack1"}) {
        // Both taps are queued as raw finger events before the single step below, so the second
        // arrives while the page is still there. Part 3 must win, although part 1 was tapped
        // later.
        const Vec2 place = find({.id = part})->bounds().center();
        engine().input().fingerDown(1, place);
        engine().input().fingerUp(1, place);
    }
    driver().step();
    ASSERT_TRUE(waitForScene(consts::LevelSelectScreenName, 5s));
    EXPECT_EQ(app().character().currentGameZone(), Zone::subPack(3));
    tapOn({.id = "back"});
    EXPECT_TRUE(waitForScene(consts::spotDiffPackSelectScreenName, 5s));
}

TEST_F(SpotDiffViews, TheLevelPageShowsAllTheLevelsOfThePartWithTheirMarksAndATapChoosesOne) {
    // Level 7 of part 2 is a decoy: part 3 has two levels done, so its page must show 2 full and
    // 20 - 2 = 18 empty stars.
    complete(2, 7);
    complete(3, 20);
    complete(3, 1);
    openPartPage();
    tapOn({.id = "pack3"});
    ASSERT_TRUE(waitForScene(consts::LevelSelectScreenName, 5s));
    ASSERT_TRUE(waitFor({.id = "level20"}, 5s));
    EXPECT_FALSE(find({.id = "level21"}));
    for (int level = 1; level <= 20; ++level) {
        const Ref<> item = find({.id = "level" + std::to_string(level)});
        ASSERT_TRUE(item) << level;
        EXPECT_TRUE(screen().contains(item->bounds())) << level;
    }
    // Only the part's own marks show.
    EXPECT_EQ(findAll({.asset = "starFull"}).size(), 2U);
    EXPECT_EQ(findAll({.asset = "starEmpty"}).size(), 18U);

    // After the part button's sound is over.
    wait(1s);
    takeSounds();
    tapOn({.id = "level7"});
    wait(1s);
    EXPECT_THAT(takeSounds(), testing::Contains("select2"));
    EXPECT_EQ(app().character().GetLevelIndex(), 7);
    EXPECT_EQ(app().character().currentGameZone(), Zone::subPack(3));
    EXPECT_EQ(app().packManager().GetCurrentPackName(), consts::SpotDiffPackName);
}

TEST_F(SpotDiffViews, OnANarrowScreenThePartsStandInTwoRowsOfTwoAndOnAWideOneInARow) {
    for (const Size size : {Size{1024, 742}, Size{1920, 1080}}) {
        SCOPED_TRACE(size.width);
        options.size = size;
        start();
        // A restarted app has to fetch and choose the pack again. The wrapper is needed because a
        // fatal failure inside a helper ends the helper and not the test.
        ASSERT_NO_FATAL_FAILURE(fetchPack());
        openPartPage();
        std::vector<Vec2> places;
        for (int part = 1; part <= 4; ++part) {
            const Ref<> button = find({.id = "pack" + std::to_string(part)});
            places.push_back(button->bounds().center());
            EXPECT_TRUE(screen().contains(button->bounds())) << part;
        }
        const bool wide = size.width == 1920;
        // Parts 1 and 3 tell the two layouts apart: in one row they share their height, in two
        // rows of two they share their column.
        EXPECT_EQ(places[0].y == places[2].y, wide);
        EXPECT_DOUBLE_EQ(places[0].y, places[1].y);
        EXPECT_DOUBLE_EQ(places[2].y, places[3].y);
        EXPECT_EQ(places[0].x == places[2].x, !wide);
    }
}

TEST_F(SpotDiffViews, AZoneThatIsNoPartLeavesTheLevelPageWithoutLevels) {
    // The first zone isn't a part at all, and the second names part 5 where the page offers four.
    for (const Zone zone : {Zone{2}, Zone::subPack(5)}) {
        SCOPED_TRACE(zone.key());
        app().character().SetZone(zone);
        gotoScene(consts::LevelSelectScreenName);
        // The back button shows that the page is up; without this wait, the missing level could
        // just mean that nothing was built yet.
        ASSERT_TRUE(waitFor({.id = "back"}, 5s));
        EXPECT_FALSE(find({.id = "level1"}));
    }
}

}  // namespace
}  // namespace plimble
