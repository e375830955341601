/*
 * Tests the items, creatures and controls of the running game: first the drawing of treasure rows
 * alone, then live objects on a small stage. A World test starts from a blank scene with a static
 * floor at y 600, gravity, and a mascot above it; the test adds the object it needs, lets frames
 * pass and reads positions, alpha, sounds or the mascot's fields. y grows downwards, so a smaller
 * y is higher up. The waits are fitted to the animations, so a changed duration calls for a
 * changed wait.
 */
#include <map>

#include "app/AppState.h"
#include "engine/Random.h"
#include "engine/device/Device.h"
#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "harness/AppTest.h"
#include "media/ParticleEffect.h"
#include "play/mascot/Balloon.h"
#include "play/world/Bird.h"
#include "play/world/Hud.h"
#include "play/world/Meteor.h"
#include "play/world/Treasure.h"
#include "play/world/TreasureBatch.h"

namespace plimble {
namespace {

using Kind = TreasureSpot::Kind;

TEST(TreasureRow, OneInTenHasASpecialItemAndAPumpkinStandsAlone) {
    Random random{1};
    std::map<Kind, int> seen;
    for (int row = 0; row < 10'000; ++row) {
        const auto spots = drawTreasureRow(random, {.position = {500, 600}});
        for (const TreasureSpot& spot : spots) {
            ++seen[spot.kind];
            ASSERT_LT(spot.position.y, 600);
            ASSERT_EQ(spot.kind == Kind::Pumpkin, spots.size() == 1);
        }
    }
    // 600 + 300 + 100 special items in 10,000 rows are the one in ten. The margins are three to
    // four standard deviations wide (one is about 24 for the spice), and the fixed seed keeps the
    // draw repeatable.
    EXPECT_NEAR(seen[Kind::Spice], 600, 80);
    EXPECT_NEAR(seen[Kind::Pumpkin], 300, 60);
    EXPECT_NEAR(seen[Kind::Heart], 100, 40);
}

/// A running game: the mascot on a floor.
class World : public AppTest {
protected:
    static constexpr double kGround = 600;

    void SetUp() override {
        view = blankScene().view();
        const auto floor = view->add<Rect>(Bounds{0, kGround, 1024, 742}).with({.id = "floor"});
        app().physics().addBody(floor, {.type = BodyType::Static});
        app().physics().setGravity({0, 9.8});
        app().physics().start();
        app().state().runMode = true;
        app().state().pause = false;
        player = view->add<PlayerInstance>(Vec2{100, kGround - 80});
        player->Begin();
    }

    void TearDown() override {
        // The handles go before the base class tears down what they refer to, so its call stays
        // last.
        view = {};
        player = {};
        AppTest::TearDown();
    }

    void runTo(double x) {
        player->tween({.x = x, .time = 1s});
        wait(1100ms);
    }

    Ref<Group> view;
    Ref<PlayerInstance> player;
};

TEST_F(World, TheMascotTakesEachCoinOnceAndLeavesAHeart) {
    const auto coin = view->add<Treasure>(Vec2{300, 470}, TreasureOptions{.value = 5});
    const auto heart = view->add<Heart>(Vec2{450, 470});
    // There and back takes the mascot past both items twice, yet the coin's 5 counts once.
    player->tween({.x = 600, .time = 400ms, .ease = Ease::ThereAndBack});
    wait(1s);
    EXPECT_EQ(player->coins, 5);
    EXPECT_EQ(coin->alpha(), 0);
    EXPECT_EQ(heart->alpha(), 1);

    heart->consume();
    wait(600ms);
    EXPECT_EQ(heart->alpha(), 0);
}

TEST_F(World, ABalloonClimbsTwiceAtTapsAndComesHomeAtTheThirdAndIsTakenOnce) {
    const Vec2 home{500, 300};
    int taps = 0;
    const auto balloon = view->add<Balloon>(home, 2, [&](const Ref<Balloon>&) { ++taps; });
    // From (500, 300) the balloon goes to (485, 240), then (470, 180), then home again; the
    // callback runs for the third tap too.
    for (const Vec2 expected : {home + Vec2{-15, -60}, home + Vec2{-30, -120}, home}) {
        tap(balloon);
        wait(600ms);
        EXPECT_EQ(balloon->position(), expected);
    }
    EXPECT_EQ(taps, 3);

    for (int meeting = 0; meeting < 2; ++meeting) {
        balloon.at(player->position());
        wait(100ms);
        balloon.at(home);
        wait(100ms);
    }
    EXPECT_EQ(player->balloons.size(), 1u);
}

TEST_F(World, BatchesHoldEveryKindOfItem) {
    // At the odds of the row test, 300 rows hold about 18 spices, 9 pumpkins and 3 hearts; far
    // fewer rows could well miss a kind.
    for (int row = 0; row < 300; ++row) createTreasureBatch(view, {.position = {600, 400}, .inverted = row % 2 == 0});
    for (const char* id : {"coin", "spice", "pumpkin", "heart"}) EXPECT_TRUE(find({.id = id})) << id;
}

TEST_F(World, ASpiceLightsTheAfterBurnerForFiveSeconds) {
    view->add<Spice>(Vec2{220, kGround - 64}, 1);
    ASSERT_TRUE(waitFor({.asset = "fire"}, 1s));
    wait(300ms);
    EXPECT_LT(player->y(), kGround - 120);
    EXPECT_LT(find({.asset = "fire"})->parent()->position().distanceTo(player->position()), 10);
    // That makes 4.8 seconds since the fire was seen. The duration still reads 2s, so it is no
    // countdown of the time left; a second later it is 0 and the fire has gone.
    wait(4500ms);
    EXPECT_EQ(player->afterBurnerDuration(), 2s);
    wait(1s);
    EXPECT_FALSE(find({.asset = "fire"}));
    EXPECT_EQ(player->afterBurnerDuration(), 0s);
}

TEST_F(World, APumpkinGivesAShieldThatGoesWithTheMascot) {
    const auto pumpkin = view->add<Pumpkin>(Vec2{300, kGround});
    runTo(500);
    wait(500ms);
    EXPECT_FALSE(pumpkin);
    EXPECT_EQ(findAll({.id = "shield"}).size(), 2u);

    // One shield is two objects under the same id. A restart 200ms after the stop must leave one
    // pair: not four objects, and not none because the end of the old shield took the new one
    // along.
    player->stopShield();
    wait(200ms);
    player->startShield();
    wait(1s);
    EXPECT_EQ(findAll({.id = "shield"}).size(), 2u);

    player->Destroy();
    EXPECT_FALSE(player);
    EXPECT_FALSE(find({.id = "shield"}));
}

TEST_F(World, ABirdDodgesTapsAndTheMascot) {
    const auto bird = Bird::Create(view);
    const Vec2 home = bird->position();
    for (int taps = 1; taps <= 3; ++taps) {
        tap(bird);
        wait(600ms);
        // Two truths are compared: the bird must be away from home after the first and second tap
        // and back there after the third.
        EXPECT_EQ(bird->position().distanceTo(home) < 1, taps == 3);
    }
    player->setPosition(home);
    wait(600ms);
    EXPECT_LT(bird->x(), home.x - 79);
    EXPECT_THAT(takeSounds(), testing::Contains("hehe"));
}

TEST_F(World, AMeteorFliesOffAtATapAndBurstsOnTheGround) {
    app().particleEffect().Begin();
    const auto tapped = Meteor::Create(view);
    tap(tapped->toScreen({0, 60}));
    wait(2100ms);
    EXPECT_FALSE(tapped);

    const auto falling = view->add<Meteor>(Vec2{500, 400}, Meteor::From::UpLeft);
    // The test drives this meteor itself, one course a frame, until it starts to fade at the
    // floor.
    falling->eachFrame([falling] { falling->moveBy(falling->course()); });
    ASSERT_TRUE(waitUntil([&] { return falling->alpha() < 1; }, 2s));
    EXPECT_NEAR(falling->y(), kGround, 40);
    wait(200ms);
    EXPECT_EQ(app().particleEffect().particleCount(), 3u);
    wait(400ms);
    EXPECT_FALSE(falling);
}

TEST_F(World, TheHudSteersAndPausesTheGame) {
    const auto hud = view->add<Hud>(player);
    hud->OnEnterScene({.coins = 120, .life = 3, .steps = 45, .strength = 50});
    hud->Resume();
    hud->ShowWarpSpeed(true);
    wait(400ms);
    EXPECT_TRUE(find({.text = "120"}));
    EXPECT_DOUBLE_EQ(find({.asset = "strength"})->xScale(), 0.51);
    EXPECT_TRUE(find({.text = "Super speed!"}));

    // Thirty units down make a slide; 29 are too few and end in a jump.
    driver().drag({700, 200}, {700, 230}, 100ms);
    EXPECT_EQ(player->sequenceName(), "slide");
    driver().drag({700, 200}, {700, 229}, 100ms);
    EXPECT_EQ(player->sequenceName(), "jump");

    tapOn({.id = "pause"});
    // The jump is still under way here, so an unchanged position shows that the pause stops
    // movement too. The drag of 100 below would be a slide in a running game.
    const Vec2 frozen = player->position();
    driver().drag({700, 200}, {700, 300}, 500ms);
    EXPECT_EQ(player->position(), frozen);
    EXPECT_EQ(player->sequenceName(), "jump");
    EXPECT_FALSE(find({.id = "pause"}));

    tapOn({.id = "buttonGo"});
    wait(100ms);
    EXPECT_NE(player->position(), frozen);
    tapOn({.id = "pause"});
    tapOn({.id = "buttonBack"});
    EXPECT_EQ(sceneName(), "menuNew");
}

TEST_F(World, TiltTurnsTheMascotUntilTheHudIsPaused) {
    app().state().controlMode = ControlMode::Tilt;
    engine().device().setGravity({-0.5, -0.8});
    const auto hud = view->add<Hud>(player);
    hud->Resume();
    wait(100ms);
    EXPECT_TRUE(player->facesLeft());

    hud->Pause();
    // The device now leans the other way; a mascot that turned right would show that the tilt is
    // still read during the pause.
    engine().device().setGravity({0.5, -0.8});
    wait(100ms);
    EXPECT_TRUE(player->facesLeft());
}

}  // namespace
}  // namespace plimble
