/*
 * Tests the reward games and the sticker book together: the draw of prizes, the wheel, the scratch
 * card, the flight of a won sticker to its page, and the book itself. Most tests first use
 * offerOnly to fix what can be won, then start a game through the sticker scene and watch the
 * profile, the scene and the nodes. The list of won items in the profile is the shared state, and
 * it outlasts a restart of the app. The prizes arrive by animation, so waits decide which stage of
 * it a test sees.
 */
#include <algorithm>

#include "app/AppState.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "harness/AppTest.h"
#include "play/prizes/BonusWheel.h"
#include "play/prizes/MyStickerPage.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Half of a window of 1024 by 742.
constexpr Vec2 kCenter{512, 371};

std::vector<WinItem> picturesOf(const std::vector<PrizeItem>& prizes) {
    std::vector<WinItem> pictures;
    for (const PrizeItem& prize : prizes) pictures.push_back(prize.picture);
    return pictures;
}

// Of 92 prizes, 84 won leave just the 8 that are asked for, so those must come. With 85 won only 7
// are left, and won ones fill up the eight. The count is also held between 1 and the number of
// prizes: 0 gives one and 500 gives 92.
TEST(PrizeDraw, OffersDifferentPrizesAndWonOnesOnlyWhenTooFewAreLeft) {
    const std::vector<WinItem> all = picturesOf(allPrizes());
    ASSERT_EQ(all.size(), 92u);
    Random random{1};
    const auto offered = [&](int won) { return picturesOf(drawPrizes(random, {all.begin(), all.begin() + won}, 8)); };
    EXPECT_THAT(offered(84), testing::UnorderedElementsAreArray(all.begin() + 84, all.end()));
    EXPECT_THAT(offered(85), testing::AllOf(testing::SizeIs(8), testing::IsSubsetOf(all)));
    EXPECT_EQ(drawPrizes(random, {}, 0).size(), 1u);
    EXPECT_EQ(drawPrizes(random, {}, 500).size(), all.size());
}

class Prizes : public AppTest {
protected:
    const std::vector<WinItem>& won() { return app().character().GetWinItems(); }

    void win(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // Frames count from 1 within sheets of 16: a frame of 15 gives res1 number 16, and 16
            // gives res2 number 1.
            app().character().AddWinItem({frame < 16 ? "res1" : "res2", frame % 16 + 1});
        }
    }

    /// Fills the book with all the other prizes, so that a reward game has only this one to offer.
    void offerOnly(const WinItem& wanted) {
        // With a single place on offer and a single item not yet won, the draw has no choice left.
        app().state().bonusWheelItemsNum = 1;
        // Removing the item lets a test offer it again after an earlier round has won it.
        app().character().removeWinItem(wanted);
        for (const WinItem& item : picturesOf(allPrizes())) {
            if (item != wanted && !app().character().isItemWon(item)) app().character().AddWinItem(item);
        }
    }

    void open(LevelEndActivity game) {
        gotoScene("myStickers", {.fromScene = "LevelSelectPage", .fromActivityId = game});
        wait(400ms);
    }

    void spin() {
        open(LevelEndActivity::wheel);
        // Returns while the wheel is still turning, so the caller has to wait for the prize.
        tapOn({.id = "spinbutton"});
    }

    void scratchRows(int rows) {
        for (int row = 0; row < rows; ++row) {
            // Rows start at y 161 and lie 70 apart, so five rows reach 441 and six reach 511.
            // Every call begins again at the top.
            const double y = kCenter.y - 210 + 70 * row;
            driver().drag({90, y}, {934, y}, 300ms);
        }
    }

    bool onScreen(const Ref<>& object) { return app().state().visible().contains(object->bounds()); }
    std::ptrdiff_t cardsOnScreen() {
        return std::ranges::count_if(findAll({.asset = "card"}), [&](const Ref<>& card) { return onScreen(card); });
    }
};

TEST_F(Prizes, TheBookShowsEveryStickerOnSomePage) {
    struct Case {
        Size window;
        DeviceKind device;
        int perPage;
    };
    for (const auto& [window, device, perPage] :
         {Case{{1024, 742}, DeviceKind::Desktop, 12}, Case{{1920, 1080}, DeviceKind::Desktop, 15},
          Case{{1920, 1080}, DeviceKind::IPad, 12}}) {
        options.size = window;
        options.device = device;
        start();
        // The profile survives start(), so only the first round adds the 16 stickers.
        if (won().empty()) win(16);
        gotoScene("myStickers");
        wait(600ms);
        EXPECT_EQ(cardsOnScreen(), perPage);

        for (const auto& [swipe, cards] :
             {std::pair{-29, perPage}, {-30, 16 - perPage}, {-30, 16 - perPage}, {30, perPage}}) {
            driver().drag(kCenter, kCenter + Vec2{swipe, 0}, 100ms);
            wait(600ms);
            EXPECT_EQ(cardsOnScreen(), cards) << "after a swipe of " << swipe;
        }
    }
}

TEST_F(Prizes, ATappedStickerJumpsAndComesBackToItsCard) {
    win(1);
    gotoScene("myStickers");
    wait(600ms);
    const Ref<> sticker = find({.asset = "res1"});
    const Vec2 home = sticker->toScreen();
    tap(home);
    wait(200ms);
    EXPECT_NE(sticker->toScreen(), home);
    // This tap lands on the empty place while the sticker is in the air, and must not keep it from
    // returning.
    tap(home);
    wait(500ms);
    // The comparison is exact, so a jump may not leave the sticker even slightly displaced.
    EXPECT_EQ(sticker->toScreen(), home);

    tapOn({.id = "back"});
    EXPECT_EQ(sceneName(), "menuNew");
}

TEST_F(Prizes, TheWheelGivesThePrizeUnderItsPointer) {
    for (const int count : {8, 12, 5, 20, 8, 8, 12}) {
        std::vector<WinItem> given;
        const auto wheel =
            blankScene().view()->add<BonusWheel>(drawPrizes(app().random(), {}, count), 0.65,
                                                 [&](const PrizeItem& prize) { given.push_back(prize.picture); });
        wheel.at(kCenter);
        // The button is pressed three times, but only one prize may be given, as the single
        // expected element below demands.
        for (int push = 0; push < 3; ++push) {
            tapOn({.id = "spinbutton"});
            wait(3s);
        }

        // Takes a point 100 units down in the arrow's own coordinates to the screen; the sticker
        // nearest to it is the one pointed at.
        const Vec2 tip = find({.asset = "arrowRed"})->toScreen({0, 100});
        std::vector<Sighting> pictures = driver().tree();
        std::erase_if(pictures, [](const Sighting& seen) { return !seen.node.as<Sticker>(); });
        const Sighting nearest =
            std::ranges::min(pictures, {}, [&](const Sighting& seen) { return seen.node->toScreen().distanceTo(tip); });
        EXPECT_THAT(given, ElementsAre(WinItem{nearest.asset, nearest.frame.value_or(0)})) << count << " prizes";
    }
}

TEST_F(Prizes, OnlyALongDragSpinsTheWheel) {
    open(LevelEndActivity::wheel);
    const Ref<> wheel = find({.id = "wheel"});
    // A drag of 100 units leaves the wheel at rest, while one of 150 from the same point turns it.
    driver().drag({700, 300}, {700, 400}, 100ms);
    wait(500ms);
    EXPECT_EQ(wheel->rotation(), 0);

    driver().drag({700, 300}, {700, 450}, 100ms);
    wait(5s);
    EXPECT_NEAR(wheel->rotation(), 255, 15);
    EXPECT_THAT(takeSounds(), Contains("tick"));
}

TEST_F(Prizes, TheCardShowsHolesAlongAStrokeAndGivesWayWhenLittleIsLeft) {
    offerOnly({"stickers", 3});
    open(LevelEndActivity::scratch);
    driver().drag(kCenter - Vec2{300, 0}, kCenter + Vec2{100, 0}, 500ms);
    // The cover is 860 wide, so with its middle at x 512 it begins at 82. The stroke from 212 to
    // 612 thus lies at 130 to 530 in the captured picture, at half its height.
    const Bitmap cover = engine().renderer().capture(find({.id = "cover"}), {.width = 860});
    // Steps of 5 show that the stroke is cleared without gaps between pointer positions, while 50
    // units below it the cover is still whole.
    for (int x = 130; x <= 530; x += 5) {
        EXPECT_EQ(cover.at(x, 250).a, 0) << x;
        EXPECT_EQ(cover.at(x, 300).a, 255) << x;
    }
    EXPECT_EQ(cover.at(600, 250).a, 255);

    // Five rows leave too much of the cover for the prize to be given. The next call goes over
    // them again, so its sixth row is what tips the balance.
    scratchRows(5);
    wait(2s);
    EXPECT_FALSE(app().character().isItemWon({"stickers", 3}));
    EXPECT_THAT(takeSounds(), Not(Contains("scratchMe")));
    scratchRows(6);
    wait(1100ms);
    EXPECT_TRUE(app().character().isItemWon({"stickers", 3}));
}

TEST_F(Prizes, AStickerFliesToItsPageAndIsInTheBookAfterARestart) {
    const WinItem prize{"res2", 5};
    driver().play("vorovavazo", 1);
    offerOnly(prize);
    spin();
    ASSERT_TRUE(waitFor({.id = "prize"}));
    const Ref<> flying = find({.id = "prize"});
    ASSERT_TRUE(waitFor({.id = "go"}));
    wait(1s);
    const Ref<> sticker = find({.asset = prize.name, .frame = prize.index});
    EXPECT_TRUE(onScreen(sticker));
    // The flying picture must end on the very spot of the sticker in the book, or the change from
    // one to the other would be seen as a jump.
    EXPECT_LT(flying->position().distanceTo(sticker->toScreen()), 1);
    for (const Ref<>& card : findAll({.asset = "card"})) {
        EXPECT_FALSE(card->bounds().overlaps(find({.id = "go"})->bounds()));
    }

    tapOn({.id = "go"});
    wait(100ms);
    EXPECT_EQ(app().character().GetLevelIndex(), 2);
    // The app starts again and the list is read anew, so finding the prize there proves that it
    // was stored.
    start();
    EXPECT_EQ(won().back(), prize);
}

TEST_F(Prizes, TreatsRainAndLeadOnWhileBulbsTakeTurnsWithTheBook) {
    const WinItem candy{"candies", 2};
    const WinItem bulb{"treasures", 8};
    driver().play("vorovavazo", 1);
    // Candy is never kept and leads to the next level. The first bulb is kept and the level stays;
    // the second isn't kept and leads on.
    for (const auto& [prize, kept] : {std::pair{candy, false}, {bulb, true}, {bulb, false}}) {
        offerOnly(prize);
        const int level = app().character().GetLevelIndex();
        spin();
        wait(12s);
        EXPECT_EQ(app().character().isItemWon(prize), kept);
        EXPECT_EQ(app().character().GetLevelIndex(), kept ? level : level + 1);
    }
}

TEST_F(Prizes, ThePictureOfTheDayHasNoNextLevel) {
    ASSERT_TRUE(waitUntil([&] { return app().packManager().isDailyPackReady(); }));
    driver().play(PackManager::dailyDirName);
    offerOnly({"res1", 1});
    spin();
    ASSERT_TRUE(waitFor({.id = "back"}));
    wait(1s);
    // A sticker ends in the book with only the way back, since this pack has no next level.
    EXPECT_FALSE(find({.id = "go"}));

    // A treat would lead on by itself, and with nowhere to go it ends at the menu.
    offerOnly({"fruits", 1});
    gotoScene("myStickers", {.fromActivityId = LevelEndActivity::wheel});
    wait(400ms);
    tapOn({.id = "spinbutton"});
    EXPECT_TRUE(waitForScene("menuNew"));
}

TEST_F(Prizes, TheBackKeyLeavesNothingBehindAtAnyMoment) {
    // Two seconds on a blank scene let leftovers finish before nodes, timers, tweens and bodies
    // are counted.
    const auto countsWhenSettled = [&] {
        blankScene();
        wait(2s);
        const DriverStats counts = driver().counts();
        return std::tuple{counts.nodes, counts.timers, counts.tweens, counts.bodies};
    };
    const auto atRest = countsWhenSettled();
    for (const WinItem& prize : {WinItem{"res1", 1}, WinItem{"candies", 1}}) {
        for (const Millis moment : {2000ms, 5100ms, 6200ms, 7400ms}) {
            offerOnly(prize);
            spin();
            wait(moment);
            pressBack();
            EXPECT_EQ(sceneName(), "menuNew");
            EXPECT_EQ(countsWhenSettled(), atRest);
            // A sticker enters the profile before its flight is over: leaving at 2 s loses it,
            // leaving at 5.1 s or later keeps it. Candy is never recorded, whenever the child
            // leaves.
            EXPECT_EQ(app().character().isItemWon(prize), prize.name == "res1" && moment > 5s);
        }
    }
}

TEST_F(Prizes, TheSinglePageErasesStickersAndCloses) {
    win(3);
    const auto page = blankScene().view()->add<MyStickerPage>(StickerPageOptions{.cols = 5, .rows = 4});
    const Ref<> first = find({.asset = "res1", .frame = 1});
    const Vec2 home = first->toScreen();
    tap(first);
    wait(300ms);
    EXPECT_GT(first->toScreen().x, home.x + 50);
    EXPECT_GT(first->toScreen().y, home.y + 50);
    wait(300ms);

    const Ref<> erase = findAll({.id = "erase"}).front();
    tap(erase);
    wait(600ms);
    // The first erase button found belongs to sticker 2, so 1 and 3 remain in their order.
    EXPECT_THAT(won(), ElementsAre(WinItem{"res1", 1}, WinItem{"res1", 3}));
    EXPECT_FALSE(find({.asset = "res1", .frame = 2}));

    wait(10s);
    tapOn({.id = "close"});
    wait(400ms);
    // The reference turns empty when the page has removed itself.
    EXPECT_FALSE(page);
}

TEST_F(Prizes, AFullSinglePageGivesItsFirstCellToANewSticker) {
    const WinItem prize{"stickers", 9};
    // The book now holds every other prize, so none of the 20 cells is free for the new one.
    offerOnly(prize);
    int done = 0;
    blankScene().view()->add<MyStickerPage>(
        StickerPageOptions{.fromActivityId = LevelEndActivity::wheel, .onDone = [&] { ++done; }});
    wait(400ms);
    tapOn({.id = "spinbutton"});
    wait(9s);
    EXPECT_EQ(done, 1);
    // The new sticker takes the place of the first one in the stored list as well as on the page,
    // and onDone runs just once.
    EXPECT_EQ(won().front(), prize);
    EXPECT_EQ(findAll({.asset = "rectButton3"}).size(), 20u);
    EXPECT_FALSE(find({.asset = "res1", .frame = 1}));
    // The wheel stays on in the middle of the ring of cells, and touches none.
    const Bounds wheel = find({.id = "rewardGame"})->bounds();
    for (const Ref<>& cell : findAll({.asset = "rectButton3"})) EXPECT_FALSE(wheel.overlaps(cell->bounds()));
}

}  // namespace
}  // namespace plimble
