/*
 * Checks the display tree: bounds after scaling and turning, handles to removed objects, the order
 * in which removals are told, and the way touches find their object. The tests build small trees
 * on the stage and send taps or single finger moves into them. Later additions lie on top, so the
 * order of the add calls decides who is asked first. Callbacks that must not run contain FAIL.
 */
#include "engine/display/Bezier.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Display = EngineTest;

void expectNear(const Bounds& actual, const Bounds& expected) {
    EXPECT_LT(actual.topLeft().distanceTo(expected.topLeft()), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

TEST_F(Display, AWideWindowShowsMoreThanTheDesignSpace) {
    engine.resize({2968, 1484});
    // At a scale of 2 the window shows 1484 by 742 units. The extra width is shared out evenly,
    // 230 on either side of 0 to 1024.
    expectNear(engine.screen().visible(), {-230, 0, 1254, 742});
    EXPECT_TRUE(engine.screen().highResolution());
}

TEST_F(Display, AnchorsScalesAndTurnsGiveUprightScreenBounds) {
    const auto group = stage->add().at(100, 100).with({.scale = 2});
    const auto block = group->add<Block>(Size{40, 20}).at(10, 0).with({.anchor = anchor::kTopLeft, .rotation = 90});
    // Turned by 90 degrees about its top left corner, the 40 by 20 block covers x -10 to 10 and y
    // 0 to 40 in the group. Doubled and moved by 100, that is 80 to 120 and 100 to 180. Its own
    // width stays 40.
    expectNear(block->bounds(), {80, 100, 120, 180});
    EXPECT_EQ(block->width(), 40);

    group->setAnchor(anchor::kCenter);
    // The group's size comes from its children, so its middle, (0, 20) inside it, now lies at
    // (100, 100).
    expectNear(group->bounds(), {80, 60, 120, 140});
    block->setHeight(40);
    // The taller block makes the group 80 by 80 on screen, and the anchor keeps it centred on the
    // same point.
    expectNear(group->bounds(), {60, 60, 140, 140});
}

TEST_F(Display, RemovedObjectsAreHarmless) {
    const auto group = stage->add();
    const auto block = group->add<Block>();
    block->whenTapped([block] { FAIL(); });  // a cycle, which the removal must break
    block->tween({.x = 50, .onComplete = [] { FAIL(); }});
    group->remove();

    // Adding to a removed group gives a handle that is dead from the start. Both kinds must ignore
    // changes and read as zero.
    for (const Ref<Block>& dead : {block, group->add<Block>()}) {
        dead->setX(5);
        dead->after(1ms, [] { FAIL(); });
        stage->insert(dead);
        dead->remove();
        EXPECT_FALSE(dead);
        EXPECT_EQ(dead->x(), 0);
    }
    // Moving a living object into a removed group removes it as well.
    EXPECT_FALSE(stage->add<Block>().into(group));
    tap({});
    // Long enough for the tween and the timers to have fired if they had survived.
    wait(1s);
}

TEST(Handles, AnEmptyOneIsAMistakeThatOnlyADebugBuildStopsAt) {
    const Ref<Block> empty;
    // A release build just runs the statement, so there the call has to be harmless. The expected
    // death of a debug build happens in a child process.
    EXPECT_DEBUG_DEATH(empty->setX(5), "empty display handle");
    EXPECT_FALSE(empty);
}

TEST_F(Display, ARemovedObjectTellsWhoeverAsksChildrenFirstAndOnlyOnce) {
    std::vector<std::string> told;
    const auto listen = [&](Owner& listener, const Ref<>& node, const std::string& name) {
        return node->whenRemoved(listener, [&told, name] { told.push_back(name); });
    };
    const auto group = stage->add();
    const auto wall = group->add<Block>();
    const auto sibling = stage->add<Block>();
    listen(owner, wall, "wall");
    listen(owner, group, "group");
    listen(owner, sibling, "sibling");
    // Neither a cancelled subscription nor one whose owner has gone may be told.
    listen(owner, wall, "cancelled").cancel();
    {
        Owner gone{engine};
        listen(gone, wall, "gone");
    }
    // Removing from inside the callback, this object or another, and subscribing to what is already removed.
    wall->whenRemoved(owner, [&, wall, group, sibling] {
        wall->remove();
        group->remove();
        sibling->remove();
        EXPECT_FALSE(listen(owner, wall, "late").active());
    });

    // The tap removes the group. Its child is told first, the callback on the wall then removes
    // the sibling, and the group is told last, although it is asked to go a second time in
    // between.
    stage->add<Block>()->whenTapped([group] { group->remove(); });
    tap({});
    EXPECT_THAT(told, ElementsAre("wall", "sibling", "group"));
    wall->remove();
    group->remove();
    EXPECT_THAT(told, SizeIs(3));
}

class Touches : public EngineTest {
protected:
    // Logs the start of a touch. The return value decides whether the touch stops here or goes on
    // to the next object.
    void record(const Ref<>& node, const std::string& name, bool consumes) {
        node->onTouch([=, this](const Touch& touch) {
            if (touch.began()) heard.push_back(name);
            return consumes;
        });
    }

    Input& input = engine.input();
    std::vector<std::string> heard;
};

TEST_F(Touches, GoToTheTopObjectThenItsParentsThenWhatLiesBelow) {
    record(stage->add<Block>(), "covered", true);
    record(stage->add<Block>(), "below", true);
    const auto group = stage->add();
    record(group, "group", false);
    group->add<Block>();
    // This one passes the touch to its group, which passes it to what lies below.
    record(group->add<Block>(), "top", false);
    record(stage->add<Block>().with({.alpha = 0}), "transparent", true);
    // The container clips to 10 by 10, so a tap at (20, 20) misses the block inside it.
    record(stage->add<Container>(Size{10, 10})->add<Block>(), "clipped", true);
    const auto hidden = stage->add<Block>().with({.visible = false});
    // Without this a hidden object gets no touches, just like the transparent one.
    hidden->setHitWhenHidden(true);
    record(hidden, "opted in", false);

    tap({20, 20});
    EXPECT_THAT(heard, ElementsAre("opted in", "top", "group", "below"));
}

TEST_F(Touches, EachFingerStaysWithItsCaptorUntilThatGoes) {
    const auto draggable = [this](double x) {
        const auto block = stage->add<Block>().at(x, 0);
        block->onTouch([block](const Touch& touch) {
            // Capturing keeps the finger with this block even when a move jumps far beyond its
            // edges.
            if (touch.began()) block->capture(touch);
            if (block->holds(touch)) block->setPosition(touch.position);
            return true;
        });
        return block;
    };
    const auto left = draggable(0);
    const auto right = draggable(300);
    input.fingerDown(1, {0, 0});
    input.fingerDown(2, {300, 0});
    input.fingerMoved(1, {0, 400});
    input.fingerMoved(2, {300, 500});
    EXPECT_EQ(left->y(), 400);
    EXPECT_EQ(right->y(), 500);

    right->remove();
    bool freed = false;
    stage->add<Block>().at(600, 0)->onTouch([&](const Touch&) { return freed = true; });
    // With its captor gone, the finger is offered to whatever lies under it, though the touch did
    // not begin there.
    input.fingerMoved(2, {600, 0});
    EXPECT_TRUE(freed);
}

TEST_F(Touches, TapsAreCountedApartFromTouchesAndNotAfterADrag) {
    std::vector<int> counts;
    stage->add<Block>(Size{400, 400})->onTap([&](const Tap& tap) {
        counts.push_back(tap.count);
        return true;
    });
    // It consumes the touches on top, and the taps still reach the block below.
    record(stage->add<Block>(), "takes the touches", true);
    tap({});
    tap({});
    // A pause of a second starts the count again at 1.
    wait(1s);
    tap({});
    input.fingerDown(1, {});
    // The finger stays on the block and returns to its start, so it is the distance moved that
    // rules out a tap.
    input.fingerMoved(1, {90, 0});
    input.fingerUp(1, {});
    EXPECT_THAT(counts, ElementsAre(1, 2, 1));
}

TEST(Bezier, RunsFromTheFirstControlPointToTheLastAndIsDrawnTowardsTheOthers) {
    const std::vector<Vec2> band{{0, 0}, {50, 80}, {100, 0}};
    EXPECT_EQ(bezierPoint(band, 0), band.front());
    // The weights at a quarter are .5625, .375 and .0625: x is .375 * 50 + .0625 * 100 = 25, and y
    // is .375 * 80 = 30.
    EXPECT_EQ(bezierPoint(band, 0.25), Vec2(25, 30));
    EXPECT_EQ(bezierPoint(band, 1), band.back());
    EXPECT_EQ(bezierPoint({{0, 0}, {0, 80}, {80, 80}, {80, 0}}, 0.5), Vec2(40, 60));
}

}  // namespace
}  // namespace plimble
