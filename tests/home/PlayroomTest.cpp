/*
 * Plays in the room where a child spends stars on toys, characters and garden pieces, then
 * arranges them. Tests write stars and belongings straight into the current profile, and do so
 * before entering, since the room is built from the profile on entry. From there they work by
 * touch: a category card opens the shop, a button on an item's card buys it, and taps and drags
 * move or resize what stands in the garden. Results are read both from the nodes and from the
 * profile.
 */
#include "HomeTest.h"
#include "app/consts/Playroom.h"
#include "app/profiles/Character.h"
#include "home/playroom/ItemMedia.h"
#include "toolkit/Button.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Places come out of floating-point conversions between garden and screen, so a distance below
// 0.01 counts as equal.
MATCHER_P(IsAt, place, "") { return arg.distanceTo(place) < 0.01; }

class PlayroomTest : public HomeTest {
protected:
    // A reference into the app's own profile, so what a test writes here is what the room reads on
    // the next entry.
    CharacterProfile& child() { return app().character().GetCurrent(); }

    void enter() {
        gotoScene(consts::roomPageScreenName);
        wait(1300ms);
    }
    void enterWithStars(int stars) {
        child().coins = stars;
        enter();
    }
    /// With the category cards out of the way.
    Ref<> enterWithToy(const char* name, Placement placement) {
        child().toys[name] = placement;
        enterWithStars(100);
        press({.asset = "arrow"});
        takeSounds();
        return find({.id = name});
    }

    void press(const Query& query) {
        tapOn(query);
        wait(600ms);
    }
    void doubleTap(Vec2 place) {
        tap(place);
        tap(place);
    }
    void swipe(Vec2 from, double dx) {
        driver().drag(from, from + Vec2{dx, 0}, 100ms);
        wait(1s);
    }

    Ref<> card(const std::string& item) { return find({.id = "card:" + item}); }
    // The buy buttons share one id, so the right one is found by lying within the item's card. The
    // card must exist; if no button lies on it, the result is an empty reference.
    Ref<UiButton> buttonOf(const std::string& item) {
        for (const Ref<>& button : findAll({.id = "getit"})) {
            if (card(item)->bounds().contains(button->bounds())) return button.as<UiButton>();
        }
        return {};
    }
    void buy(const std::string& item) {
        tap(buttonOf(item));
        // Long enough for the purchase to finish. A test that wants to interrupt one taps the
        // button itself and waits less.
        wait(2300ms);
    }
    std::string balance() { return *find({.id = "balance"}).as<Group>()->children().front()->describe().text; }
};

TEST_F(PlayroomTest, WhatIsBoughtAndMovedStandsThereAfterARestartOnAnotherScreen) {
    options.size = {1920, 1080};
    enterWithStars(40);
    press({.id = "toysTitle"});
    // The bought toy has to appear exactly where its card was, so the spot is noted while the card
    // still exists.
    const Vec2 shelf = card("robot")->toScreen();
    takeSounds();
    buy("robot");
    EXPECT_THAT(takeSounds(), testing::IsSupersetOf({"pop", "treasure_found", "robot"}));
    EXPECT_THAT(find({.id = "robot"})->toScreen(), IsAt(shelf));
    for (const auto& [category, item] : {std::pair{"zuboTitle", "player1"}, {"playground", "gtoy1"}}) {
        press({.id = "back"});
        press({.id = category});
        buy(item);
    }
    EXPECT_EQ(balance(), "12");
    press({.id = "back"});
    press({.asset = "arrow"});
    // The garden is scrolled before the toy is moved, so a place on the screen and a place in the
    // garden are no longer the same.
    swipe({900, 300}, -100);
    drag(find({.id = "robot"}), {700, 600});
    EXPECT_THAT(find({.id = "robot"})->toScreen(), IsAt(Vec2{700, 600}));

    const std::vector<Query> bought{{.id = "robot"}, {.id = "player1"}, {.asset = "gtoy1"}};
    std::vector<std::pair<Vec2, double>> before, after;
    // Position and scale within the parent are compared, not places on the screen, because the
    // second run has another window size.
    for (const Query& item : bought) before.emplace_back(find(item)->position(), find(item)->xScale());
    tapOn({.id = "back"});
    ASSERT_TRUE(waitForScene(consts::NewMenuScreenName));

    options.size = {1024, 768};
    start();
    enter();
    for (const Query& item : bought) after.emplace_back(find(item)->position(), find(item)->xScale());
    EXPECT_EQ(after, before);
    EXPECT_EQ(balance(), "12");
    press({.id = "toysTitle"});
    EXPECT_FALSE(card("robot"));
}

TEST_F(PlayroomTest, TheLastStarsBuyOneItemAndLeaveAHoleInTheShop) {
    // The helicopter costs all six stars. Its card goes without the rocket's card moving up, and
    // the car, now out of reach, has a disabled button that buys nothing.
    enterWithStars(6);
    press({.id = "toysTitle"});
    const Vec2 neighbour = card("rocket")->toScreen();
    buy("helicopter");
    EXPECT_EQ(balance(), "0");
    EXPECT_FALSE(card("helicopter"));
    EXPECT_EQ(card("rocket")->toScreen(), neighbour);
    EXPECT_FALSE(buttonOf("car")->enabled());
    buy("car");
    EXPECT_THAT(child().toys, testing::SizeIs(1));
}

TEST_F(PlayroomTest, OnePurchaseRunsAtATimeAndClosingTheShopDropsIt) {
    enterWithStars(50);
    press({.id = "toysTitle"});
    tap(buttonOf("car"));
    // The train is tapped while the car is still being bought, and must be ignored rather than
    // queued.
    buy("train");
    EXPECT_THAT(child().toys, testing::ElementsAre(testing::Key("car")));

    tap(buttonOf("train"));
    // The shop is closed in the middle of the purchase. The waits after it outlast a whole
    // purchase, so a train that was merely late would show up; 50 stars less 3 for the car leave
    // 47.
    wait(1400ms);
    press({.id = "back"});
    wait(2s);
    EXPECT_EQ(sceneName(), consts::roomPageScreenName);
    EXPECT_FALSE(find({.id = "shop"}));
    EXPECT_FALSE(child().toys.contains("train"));
    EXPECT_EQ(balance(), "47");
}

TEST_F(PlayroomTest, TheShopTurnsItsPagesOverAGardenThatStaysStill) {
    enterWithStars(50);
    press({.id = "toysTitle"});
    const Vec2 first = card("teddyBear")->toScreen();
    // A drag of 30 units is enough to turn the page: the drum takes the place of the teddy bear.
    // The garden behind must not take the same drag as its own.
    swipe(first, -30);
    EXPECT_THAT(card("drum")->toScreen(), IsAt(first));
    EXPECT_EQ(find({.id = "garden"})->x(), 0);

    // The child turns back before the toy has left its card.
    tap(buttonOf("sailboat"));
    swipe(app().state().center, 200);
    wait(1s);
    EXPECT_TRUE(app().state().visible().contains(find({.id = "sailboat"})->toScreen()));
}

TEST_F(PlayroomTest, AFullCategoryHasNoCardAndAGardenBeyondTheChildsMeansIsEmptied) {
    // The stars equal the price of every toy for sale. The balance is the child's stars less the
    // cost of what is owned, so owning them all leaves zero.
    int worth = 0;
    for (const Toy& toy : consts::toys.first(consts::toysToSellNum)) {
        child().toys[toy.name] = {500, 600, 0.4};
        worth += toy.cost;
    }
    // A belonging the app does not know must cost nothing and do no harm: the balance below is
    // still zero.
    child().players["fromAnotherVersion"] = {};
    enterWithStars(worth);
    EXPECT_FALSE(find({.id = "toysTitle"}));
    EXPECT_EQ(balance(), "0");

    // One more piece costs more than the child has ever had. On the next entry the garden is
    // emptied, and the balance returns to the full sum.
    child().playground.insert("gtoy1");
    enter();
    EXPECT_TRUE(find({.id = "toysTitle"}));
    EXPECT_FALSE(find({.id = "teddyBear"}));
    EXPECT_THAT(child().playground, IsEmpty());
    EXPECT_EQ(balance(), std::to_string(worth));
}

TEST_F(PlayroomTest, ATappedToyHopsAndComesBackUnlessItIsCaughtAndCarriedOff) {
    const Ref<> rocket = enterWithToy("rocket", {500, 600, 0.5});
    tap(rocket);
    wait(1s);
    // At the height of the hop the toy is more than 130 units above its place at 600; a second
    // later it is back.
    EXPECT_LT(rocket->y(), 470);
    EXPECT_THAT(takeSounds(), Contains("whoosh"));
    wait(1s);
    EXPECT_THAT(rocket->position(), IsAt(Vec2{500, 600}));

    tap(rocket);
    wait(1s);
    // Caught in the air, the toy must give up its way back to the old place. Dropped at a height
    // of 900, it comes to rest at 742, while x stays at 200.
    drag(rocket, {200, 900}, 100ms);
    wait(2s);
    EXPECT_THAT(rocket->position(), IsAt(Vec2{200, 742}));
}

TEST_F(PlayroomTest, EditModeResizesAToyAndHoldsItStill) {
    const Vec2 place{500, 400};
    const Ref<> drum = enterWithToy("drum", {place.x, place.y, 0.4});
    doubleTap(place);
    wait(1s);
    EXPECT_THAT(takeSounds(), IsEmpty());

    // A drag scales the toy by the ratio of its end and start distances from the centre, held
    // between 0.25 and 1. From 50 to 2 would give 0.04 and stops at 0.25; 50 to 300 would give 1.5
    // and stops at 1; 50 to 30 then gives 0.6. The first drag starts in the very centre, where
    // there is no distance to divide by, and must end at the upper limit.
    for (const auto& [from, to, scale] : {std::tuple{0, 90, 1.0}, {50, 2, 0.25}, {50, 300, 1.0}, {50, 30, 0.6}}) {
        driver().drag(place + Vec2{from, 0}, place + Vec2{to, 0}, 100ms);
        EXPECT_NEAR(drum->xScale(), scale, 0.001) << from << " to " << to;
        wait(1s);
    }
    EXPECT_EQ(drum->position(), place);

    driver().drag(place, place + Vec2{3, 2}, 50ms);  // a tap, by a real finger
    tap(place);
    wait(2s);
    EXPECT_FALSE(find({.asset = "dpad"}));
    EXPECT_THAT(takeSounds(), Contains("drum").Times(1));
    EXPECT_NEAR(child().toys["drum"].scale, 0.6, 0.001);
}

TEST_F(PlayroomTest, TheGardenScrollsBetweenItsEndsAndAlwaysCoversTheScreen) {
    enter();
    const Ref<> garden = find({.id = "garden"});
    // The garden moves twice as far as the finger, between 0 and -1024, and ignores drags under 30
    // units. So -30 leads to -60, -700 would lead to -1460 and stops at -1024, and 100 leads back
    // to -824. Each step starts where the one before ended.
    for (const auto& [dx, x] : {std::pair{80, 0}, {-29, 0}, {-30, -60}, {-700, -1024}, {100, -824}, {-700, -1024}}) {
        swipe({800, 600}, dx);
        EXPECT_NEAR(garden->x(), x, 0.01) << dx;
    }
    // The garden is still at its far end here, where a window of another shape would uncover a gap
    // first.
    for (const Size window : {Size{1920, 1080}, Size{800, 1200}, Size{3840, 1080}}) {
        engine().resize(window);
        wait(100ms);
        EXPECT_TRUE(garden->bounds().grown(0.01).contains(app().state().visible())) << window.width;
    }
}

TEST_F(PlayroomTest, EveryNameFitsItsCard) {
    for (const char* locale : {"de-DE", "ru-RU", "th-TH"}) {
        options.locale = locale;
        start();
        setDyslexicFont(app(), true);
        enter();
        press({.id = "toysTitle"});
        // A name that stuck out would make its card measure wider than kCardSize.
        for (const Toy& toy : consts::toys) EXPECT_NEAR(card(toy.name)->width(), kCardSize.width, 0.01) << toy.name;
    }
}

}  // namespace
}  // namespace plimble
