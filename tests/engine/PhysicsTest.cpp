/*
 * Tests the physics world through the stage: blocks get bodies, simulated time passes, and the
 * blocks' positions and the contacts heard are checked. The fixture has the world running before a
 * test begins. Coordinates grow downwards, so falling raises y and a normal of (0, -1) points up.
 * Expected resting places follow from the shapes, such as a floor's top edge less a ball's radius.
 */
#include <map>

#include "engine/physics/Outline.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using testing::SizeIs;

class World : public EngineTest {
protected:
    World() { physics.start(); }

    Physics& physics = engine.physics();
};

TEST_F(World, ATweenedBodyRaisesAContactWhoseListenerMayRemoveIt) {
    // Without gravity the blocks stay put, so both bodies can sleep and only the tween brings them
    // together.
    physics.setGravity({});
    const auto fruit = stage->add<Block>().at(500, 0);
    physics.addBody(fruit, {.radius = 20, .sensor = true});
    const auto eater = stage->add<Block>();
    // Removes the other object while its contact is still being reported, which the world has to
    // survive.
    physics.addBody(eater, {.radius = 20}).onContact([](const Contact& contact) { contact.other->remove(); });
    wait(2s);  // long enough for both to fall asleep

    // The tween passes the fruit at 500 on its way to 1000. The fruit is a sensor, so the eater
    // isn't pushed off course and ends at exactly 1000.
    eater->tween({.x = 1000, .time = 2s});
    wait(3s);
    // The handle turns false once its object is removed, and the body goes with it, leaving one.
    EXPECT_FALSE(fruit);
    EXPECT_EQ(eater->x(), 1000);
    EXPECT_EQ(physics.bodyCount(), 1);
}

TEST_F(World, AStaticBodyThatIsPutOnASleepingOneRaisesAContact) {
    physics.setGravity({});
    const auto fruit = stage->add<Block>().at(500, 0);
    // Here the listener removes the very object whose body it listens to.
    physics.addBody(fruit, {.radius = 20, .sensor = true}).onContact([fruit](const Contact&) { fruit->remove(); });
    const auto basket = stage->add<Block>();
    physics.addBody(basket, {.type = BodyType::Static, .radius = 20});
    wait(2s);

    // The static body jumps here in one step, with no tween, and the sleeping fruit must still
    // notice it.
    basket->setX(500);
    wait(100ms);
    EXPECT_FALSE(fruit);
}

TEST_F(World, ATouchIsToldWithItsPointsOnTheSurfaceAndANormalTowardsEachBody) {
    std::map<std::string, std::vector<Contact>> heard;
    // The name is copied because the listener outlives this call; the map is shared by reference.
    const auto listen = [&](const Body& body, const std::string& name) {
        body.onContact([&heard, name](const Contact& contact) { heard[name].push_back(contact); });
    };
    // Anchored at its top left, the floor has its surface at y = 500 and spans x from 0 to 1000.
    const auto floor = stage->add<Block>(Size{1000, 20}).at(0, 500).with({.anchor = anchor::kTopLeft});
    // With no bounce, each landing begins one contact and doesn't break it, which the counts below
    // rely on.
    listen(physics.addBody(floor, {.type = BodyType::Static, .bounce = 0}), "floor");
    listen(physics.addBody(stage->add<Block>().at(300, 0), {.bounce = 0, .radius = 30}), "ball");
    listen(physics.addBody(stage->add<Block>(Size{60, 60}).at(700, 0), {.bounce = 0}), "crate");
    listen(physics.addBody(stage->add<Block>().at(900, 0), {.radius = 10, .sensor = true}), "ghost");
    wait(3s);

    // The ASSERT leaves only this lambda: a wrong count skips the loop, but the test goes on.
    const auto expectOnTheFloor = [](const Contact& contact, std::size_t count, double left, double right) {
        ASSERT_EQ(contact.points.size(), count);
        for (const Vec2 point : contact.points) {
            EXPECT_NEAR(point.y, 500, 1);
            EXPECT_GE(point.x, left - 1);
            EXPECT_LE(point.x, right + 1);
        }
    };
    ASSERT_THAT(heard["ball"], SizeIs(1));
    // A ball touches at one point below its centre. The crate, 60 wide around x = 700, rests on
    // two corners, at 670 and 730.
    expectOnTheFloor(heard["ball"][0], 1, 300, 300);
    EXPECT_LT(heard["ball"][0].normal.distanceTo({0, -1}), 1e-6);
    ASSERT_THAT(heard["crate"], SizeIs(1));
    expectOnTheFloor(heard["crate"][0], 2, 670, 730);
    EXPECT_LT(heard["crate"][0].normal.distanceTo({0, -1}), 1e-6);

    // The floor hears each of them, with the normal turned towards itself; the sensor only comes and goes.
    ASSERT_THAT(heard["floor"], SizeIs(4));
    // Four contacts: one from the ball, one from the crate, and two from the ghost as it enters
    // and leaves. The ghost falls straight down, so x = 900 identifies it.
    for (const Contact& contact : heard["floor"]) {
        const bool sensed = contact.other->x() == 900;
        EXPECT_EQ(contact.points.empty(), sensed);
        EXPECT_LT(contact.normal.distanceTo(sensed ? Vec2{} : Vec2{0, 1}), 1e-6);
    }
    ASSERT_THAT(heard["ghost"], SizeIs(2));
    EXPECT_TRUE(heard["ghost"][0].began);
    EXPECT_FALSE(heard["ghost"][1].began);
    for (const Contact& contact : heard["ghost"]) {
        EXPECT_TRUE(contact.points.empty());
        EXPECT_EQ(contact.normal, Vec2{});
    }
}

TEST_F(World, ABallRestsOnAnAnchoredFloorUnlessFilteredOrPaused) {
    const auto floor = stage->add<Block>(Size{1000, 20}).at(0, 500).with({.anchor = anchor::kTopLeft});
    // The floor is in category 4 and the ghost's mask is 1. They share no bit (4 & 1 = 0), so the
    // ghost falls through.
    physics.addBody(floor, {.type = BodyType::Static, .filter = {.category = 4}});
    const auto ball = stage->add<Block>().at(900, 0);
    const auto ghost = stage->add<Block>().at(700, 0);
    physics.addBody(ball, {.radius = 30});
    physics.addBody(ghost, {.radius = 30, .filter = {.mask = 1}});
    physics.pause();
    wait(1s);
    EXPECT_EQ(ball->y(), 0);
    physics.start();
    wait(5s);
    // The floor's surface at 500 less the radius of 30.
    EXPECT_NEAR(ball->y(), 470, 1);
    EXPECT_GT(ghost->y(), 600);
}

/// A window may sleep once every body lies at rest, or is switched off where it hangs, as the mascot of a quiz is.
TEST_F(World, IsSteadyWhenItsBodiesSleepOrAreSwitchedOff) {
    const auto floor = stage->add<Block>(Size{1000, 20}).at(0, 500).with({.anchor = anchor::kTopLeft});
    physics.addBody(floor, {.type = BodyType::Static});
    const auto ball = stage->add<Block>().at(300, 0);
    physics.addBody(ball, {.bounce = 0, .radius = 30});
    const auto mascot = stage->add<Block>().at(700, 100);
    const Body held = physics.addBody(mascot, {.radius = 30});
    held.setActive(false);
    // Zero while the ball is still falling; the largest value, further down, means nothing will
    // move by itself.
    EXPECT_EQ(physics.steadyFor(), Millis{});
    wait(5s);
    EXPECT_NEAR(ball->y(), 470, 1);
    EXPECT_EQ(mascot->y(), 100);
    EXPECT_EQ(physics.steadyFor(), Millis::max());

    // Switching the body on again ends the steady state at once, before any time has passed.
    held.setActive(true);
    EXPECT_EQ(physics.steadyFor(), Millis{});
    wait(3s);
    EXPECT_NEAR(mascot->y(), 470, 1);
}

TEST_F(World, ARopeHoldsAtItsLengthAndGoesWithABody) {
    const auto hook = stage->add<Block>(Size{10, 10});
    const auto weight = stage->add<Block>(Size{10, 10}).at(0, 50);
    // The rope limits distance only: the weight starts 50 below the hook and falls freely until it
    // hangs at 200.
    const Joint rope = physics.addRope(physics.addBody(hook, {.type = BodyType::Static}),
                                       physics.addBody(weight, {.density = 1}), 200);
    wait(3s);
    EXPECT_NEAR(weight->y(), 200, 1);
    // Removing the hook takes its body and the rope along, so the weight falls past its former
    // limit.
    hook->remove();
    wait(1s);
    EXPECT_FALSE(rope);
    EXPECT_GT(weight->y(), 250);
}

TEST_F(World, AnImpulseAddsItsOwnOverTheMassToTheSpeedOfAFloatingChainThatARopeHoldsTogether) {
    physics.setGravity({});
    const auto lead = stage->add<Block>(Size{10, 10});
    const auto tail = stage->add<Block>(Size{10, 10}).at(-14, 0);
    const Body body = physics.addBody(lead, {.density = 4, .radius = 5, .fixedRotation = true});
    // No length is given, and the rope holds the two at about the 14 units they start apart.
    physics.addRope(physics.addBody(tail, {.density = 4, .radius = 5}), body);
    body.applyImpulse({0.3, 0});
    // Newton-seconds over kilograms, in metres a second, and 30 units to the metre.
    EXPECT_NEAR(body.velocity().x, 0.3 / body.mass() * 30, 1e-3);
    wait(1s);
    // The rope pulls the other along, and the two share the push: each goes about half as fast.
    EXPECT_NEAR(lead->x(), 0.3 / body.mass() * 30 / 2, 2);
    // The tail started at -14, so adding 14 gives the distance it has travelled. Both bodies have
    // equal mass, hence the half share for each.
    EXPECT_NEAR(tail->x() + 14, 0.3 / body.mass() * 30 / 2, 2);
    EXPECT_LE(lead->position().distanceTo(tail->position()), 14.5);
}

TEST_F(World, ABallFallsIntoTheHollowOfATracedCup) {
    // A box from -90 to 90 without its middle: walls 30 thick at the sides, a bottom from y = 60
    // to 90, and an open top.
    const auto isCup = [](Vec2 p) {
        return std::abs(p.x) < 90 && p.y < 90 && p.y > -90 && (std::abs(p.x) > 60 || p.y > 60);
    };
    const auto outline = traceOutline({200, 200}, isCup, 10);
    // The U shape has eight corners, so points along its straight edges must be dropped.
    EXPECT_EQ(outline.size(), 8u);
    physics.addBody(stage->add<Block>().at(0, 300), {.type = BodyType::Static, .outline = outline});
    const auto ball = stage->add<Block>();
    physics.addBody(ball, {.radius = 20});
    wait(5s);
    // The cup stands at y = 300, so its inner bottom is at 360 and the ball of radius 20 rests at
    // 340. Were the hollow filled in, the ball would stop on the rim at 300 - 90 - 20 = 190.
    EXPECT_NEAR(ball->y(), 340, 1);
}

}  // namespace
}  // namespace plimble
