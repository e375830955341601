/*
 * Exercises the page where a level is chosen: paging by swipe, choosing by tap, the stars, the
 * size and mode choices, and the ways back. The fixture opens the page for a pack and then judges
 * it from outside, by which level nodes lie wholly on the screen and which sounds were made.
 * Pages, swipes and level starts are animated, so each action is followed by a wait before
 * anything is checked. With the default window a page holds eight levels, which is why the tests
 * look for 9 and 17 as first numbers.
 */
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/input/Input.h"
#include "harness/AppTest.h"
#include "play/levels/PictureViews.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class LevelSelectTest : public AppTest {
protected:
    void openPage(const std::string& pack = consts::DefaultPackName, const SceneParams& params = {}) {
        app().packManager().SetCurrentPackName(pack);
        gotoScene(consts::LevelSelectScreenName, params);
        wait(600ms);
        // Throws away the sounds of opening, so that a test hears only what it causes itself.
        takeSounds();
    }

    Ref<> level(int number) { return find({.id = "level" + std::to_string(number)}); }
    // The node is looked up anew and tested first, because a level that isn't built gives an empty
    // reference without bounds.
    bool isOnScreen(int number) { return level(number) && app().state().visible().contains(level(number)->bounds()); }

    std::vector<int> levelsOnScreen() {
        std::vector<int> shown;
        for (int number = 1; number <= consts::puzzleNum; ++number) {
            if (isOnScreen(number)) shown.push_back(number);
        }
        return shown;
    }

    // A negative dx pulls the strip to the left and so shows the next page. The wait lets the page
    // come to rest before its levels are read.
    void swipe(Vec2 from, double dx) {
        driver().drag(from, from + Vec2{dx, 0}, 100ms);
        wait(600ms);
    }
    void swipe(double dx) { swipe(app().state().center, dx); }

    /// Makes a pack of the catalogue look as if it had been downloaded with that type.
    std::string installPack(const std::string& type) {
        documents.write("packs/zoopuzzle/levels.json", R"({"scene_type": "standalone", "pack_type": ")" + type + "\"}");
        // Each call overwrites the same pack, so only the type installed last is in effect.
        app().packManager().findEntry("zoopuzzle")->status = PackStatus::Available;
        return "zoopuzzle";
    }

    void waitForLevel() {
        ASSERT_TRUE(waitUntil([this] { return sceneName().starts_with("activity"); }, 1100ms));
    }
};

TEST_F(LevelSelectTest, EveryLevelIsWhollyOnOnePageWhateverTheWindow) {
    openPage();
    for (const Size window : {Size{1024, 742}, Size{1024, 768}, Size{1250, 742}, Size{1920, 1080}}) {
        SCOPED_TRACE(window.width);
        engine().resize(window);
        wait(600ms);
        std::vector<int> seen;
        // Frame 1 of stripPoint appears once for each page, so the number of dots is the number of
        // pages.
        for (std::size_t page = 0; page < findAll({.asset = "stripPoint", .frame = 1}).size(); ++page) {
            for (const int number : levelsOnScreen()) seen.push_back(number);
            // The last swipe of a round finds no further page. The next window therefore begins
            // from the last page, and the check passes only if resizing shows the first one again.
            swipe(-100);
        }
        ASSERT_EQ(seen.size(), consts::puzzleNum);
        // With less_equal two equal neighbours count as unsorted, so 7, 8, 8, 9 fails. A level
        // that shows on two pages is caught that way.
        EXPECT_TRUE(std::ranges::is_sorted(seen, std::less_equal{}));
    }
}

TEST_F(LevelSelectTest, AWholeHandTurnsOnePage) {
    openPage();
    const std::vector<Vec2> fingers{level(2)->toScreen(), level(3)->toScreen(), level(3)->toScreen()};
    // All fingers go down before the first is lifted, so the three strokes overlap in time. If
    // each turned a page of its own, the first level shown would not be 9.
    for (int id = 0; id < 3; ++id) engine().input().fingerDown(id, fingers[id]);
    for (int id = 0; id < 3; ++id) engine().input().fingerUp(id, fingers[id] - Vec2{100, 0});
    wait(1s);
    EXPECT_EQ(levelsOnScreen().front(), 9);
}

TEST_F(LevelSelectTest, ThirtyUnitsAreASwipeAndTheEndsAreSilent) {
    openPage();
    swipe(100);
    EXPECT_TRUE(isOnScreen(1));
    EXPECT_THAT(takeSounds(), IsEmpty());

    // The stroke starts on level 3 and is exactly 30 long, so it has to turn the page and must not
    // choose the level.
    swipe(level(3)->toScreen(), -30);
    EXPECT_EQ(levelsOnScreen().front(), 9);
    EXPECT_THAT(takeSounds(), ElementsAre("draw"));
    const auto lit = findAll({.asset = "stripPoint", .frame = 2});
    ASSERT_EQ(lit.size(), 1);
    // The lit dot is a separate node lying over the second plain dot, as the second page is
    // showing.
    EXPECT_EQ(lit[0]->position(), findAll({.asset = "stripPoint", .frame = 1})[1]->position());

    // This leads to the third and last page, and its sound is dropped so that the next swipe can
    // be shown to make none.
    swipe(-100);
    takeSounds();
    swipe(-100);
    EXPECT_EQ(levelsOnScreen().front(), 17);
    EXPECT_THAT(takeSounds(), IsEmpty());

    // At 29 units the stroke is one short of a swipe and counts as a tap on level 19.
    swipe(level(19)->toScreen(), 29);
    waitForLevel();
    EXPECT_EQ(app().character().GetLevelIndex(), 19);
}

TEST_F(LevelSelectTest, OnePageHasNoDots) {
    // Eight levels fill one page exactly, the largest number that needs no dots.
    app().packManager().findEntry(consts::DefaultPackName)->levels = 8;
    openPage();
    EXPECT_EQ(levelsOnScreen().size(), 8);
    EXPECT_FALSE(find({.asset = "stripPoint"}));
}

TEST_F(LevelSelectTest, TheFirstChoiceHoldsAndItsLevelLeadsBackToItsStar) {
    openPage();
    const Vec2 other = level(2)->toScreen();
    // A second finger rests on level 2 while level 1 is tapped, and lifts afterwards. That
    // release, a later tap and a direct call for level 3 must all lose to the first choice.
    engine().input().fingerDown(7, other);
    tap(level(1));
    engine().input().fingerUp(7, other);
    wait(800ms);
    tap(other);
    LevelSelectUtil::onItemSelected(app(), {.id = 3});
    waitForLevel();
    EXPECT_EQ(app().character().GetLevelIndex(), 1);
    EXPECT_EQ(app().character().GetZone().number, app().packManager().GetCurrentPackData()->zoneOfLevel(1));
    EXPECT_EQ(app().state().activitiesPlayedInSession, 1);

    // Completing the level before going back is what gives the page its single star.
    app().character().SetCompletedItem();
    tapOn({.id = "back"});
    ASSERT_TRUE(waitForScene(consts::LevelSelectScreenName, 1s));
    const auto stars = findAll({.asset = "starFull"});
    ASSERT_EQ(stars.size(), 1);
    EXPECT_EQ(stars[0]->parent()->id(), "level1");
}

TEST_F(LevelSelectTest, AStripOnAnotherScreenWaitsForShowAndMakesItsOwnPackCurrent) {
    const Ref<Group> screen = blankScene().view();
    app().packManager().SetCurrentPackName(consts::DefaultPackName);
    const auto strip =
        puzzleSelectView::create(app(), {.parent = screen, .center = app().state().center, .visible = false});
    // An invisible strip hasn't built its levels yet; Show does that.
    EXPECT_FALSE(level(4));
    strip->Show();
    wait(600ms);

    // Another pack becomes current after the strip was made. Tapping a level has to bring back the
    // pack that was current at its creation.
    app().packManager().SetCurrentPackName("Colors");
    tap(level(4));
    waitForLevel();
    EXPECT_EQ(app().packManager().GetCurrentPackName(), consts::DefaultPackName);
    EXPECT_EQ(app().state().currentFromScene, "blank");
}

TEST_F(LevelSelectTest, AChoiceThatNothingCanPlayGivesThePageBack) {
    openPage("no such pack");
    LevelSelectUtil::onItemSelected(app(), {.id = 2, .isCustom = true, .customType = MyCreationType::Maze});
    EXPECT_EQ(app().character().currentGameCustomType(), MyCreationType::Maze);
    EXPECT_TRUE(find({.id = "preLoader"}));
    // The preloader covers the page at once. When no scene can follow, it must be gone within 1.1
    // s, or the page would stay blocked.
    wait(1100ms);
    EXPECT_EQ(sceneName(), consts::LevelSelectScreenName);
    EXPECT_FALSE(find({.id = "preLoader"}));
}

TEST_F(LevelSelectTest, TheBackButtonLeadsToWhereTheChildCameFrom) {
    app().state().showOldStyleMain = true;
    openPage(consts::DefaultPackName, {.fromScene = consts::selectActivityScreenName});
    tapOn({.id = "back"});
    EXPECT_EQ(sceneName(), consts::selectActivityScreenName);

    // No fromScene is passed this time, so the button falls back to the packs screen. The unknown
    // type yields no levels, yet the button still works.
    openPage(installPack("Unheard of"));
    EXPECT_FALSE(level(1));
    tapOn({.id = "back"});
    EXPECT_EQ(sceneName(), app().navigation().getPacksScreenName());
}

TEST_F(LevelSelectTest, OnlyAnotherSizeBuildsTheViewAnew) {
    std::vector<Ref<>> built;
    // The builder must be registered before the page opens. It records each view it makes, so the
    // length of built is the number of builds.
    app().module<LevelSelectViews>().byPackType["Dots"] = {
        [&](App&, const LevelViewParams& params) { return built.emplace_back(params.parent->add()); }};
    openPage(installPack("Dots"));
    const auto sizes = app().i10l().getList("dotsRangeSize");
    tapOn({.text = sizes[0]});
    tapOn({.text = app().i10l().getListItem("seqMode", 2)});
    // Choosing the first size and another mode leaves the count at 1, so neither rebuilt the view.
    EXPECT_EQ(built.size(), 1);

    tapOn({.text = sizes[2]});
    ASSERT_EQ(built.size(), 2);
    // The reference turns empty once its node is gone: the old view was removed and not just
    // covered.
    EXPECT_FALSE(built[0]);
    EXPECT_TRUE(built[1]);
}

TEST_F(LevelSelectTest, WithZonesTheDefaultPackIsChosenZoneByZone) {
    app().consts().puzzleZoneNum = 4;
    app().consts().puzzleNumInZone = 6;
    app().packManager().SetCurrentPackName(consts::DefaultPackName);
    // With six levels to a zone, level 8 is the second of zone 2, which holds 7 to 12. That zone's
    // label then reads 1/6 and the other three read 0/6.
    app().character().SetLevel(8);
    app().character().SetCompletedItem();
    app().packManager().SetCurrentPack(consts::DefaultPackName, blankScene());
    ASSERT_TRUE(waitForScene(consts::ZoneSelectScreenName, 2s));
    wait(1500ms);
    EXPECT_THAT(takeSounds(), Contains("pop"));
    EXPECT_EQ(findAll({.text = "0/6"}).size(), 3);
    // The label is matched to its zone by their common x.
    EXPECT_EQ(find({.text = "1/6"})->x(), find({.asset = "v2"})->x());

    tapOn({.asset = "v2"});
    EXPECT_THAT(levelsOnScreen(), ElementsAre(7, 8, 9, 10, 11, 12));
    tap(level(11));
    waitForLevel();
    EXPECT_EQ(app().character().GetLevelIndex(), 11);

    tapOn({.id = "back"});
    ASSERT_TRUE(waitForScene(consts::LevelSelectScreenName, 1s));
    tapOn({.id = "back"});
    EXPECT_EQ(sceneName(), consts::ZoneSelectScreenName);
}

}  // namespace
}  // namespace plimble
