/*
 * Plays the reward effects over a blank scene, lets time pass with wait, taps what appears and
 * checks the outcome through one shared counter. The fixture's callback goes to the effects as
 * their completion handler, so the value of calls tells whether one has ended too early, twice or
 * after its scene was left. The last two tests check instead which pictures come from a given
 * number.
 */
#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "harness/AppTest.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/ItemBatch.h"
#include "toolkit/rewards/EndSetEffect.h"
#include "toolkit/rewards/ItemDropEffect.h"
#include "toolkit/rewards/MovingObject.h"

namespace plimble {
namespace {

class RewardTest : public AppTest {
protected:
    TrackedScene& scene = blankScene();
    Ref<Group> layer = scene.view()->add();
    int calls = 0;
    Callback count = [this] { ++calls; };
};

TEST_F(RewardTest, EveryItemDriftsWithinReachAndPopsOnce) {
    for (int round = 1; round <= 6; ++round) {
        const auto effect = utils::showEndSetEffect(scene, layer, count);
        const auto items = effect->children();
        ASSERT_THAT(items.size(), testing::AllOf(testing::Ge(10U), testing::Le(14U)));
        wait(3s);
        for (const Ref<>& item : items) {
            EXPECT_TRUE(app().state().visible().contains(item->position()));
            // Parked off screen, the items can't cover one another, so the taps below reach just
            // the one moved to the middle.
            item->setPosition({-500, 0});
        }

        // The callback is due when three items are left. With 10 items the seventh brings left to
        // 3 and calls up to round, and the last three must not raise it again.
        for (int left = static_cast<int>(items.size()); const Ref<>& item : items) {
            tap(item.at(500, 300));
            tap(item);
            item.at(-500, 0);
            EXPECT_EQ(calls, --left <= 3 ? round : round - 1);
        }
        effect->remove();
    }
}

TEST_F(RewardTest, PrizesRainBurstAndClearAway) {
    utils::createItemDropEffect(scene, layer, {.name = "fruits", .startIndex = 3, .numFrames = 6, .snd = "jump"},
                                count);
    wait(1s);
    const auto items = findAll({.asset = "fruits"});
    EXPECT_EQ(items.size(), 36U);
    // Frames count on from startIndex, here 3 to 8, so frame 8 is the last of them and has 36 / 6
    // = 6 items.
    EXPECT_EQ(findAll({.asset = "fruits", .frame = 8}).size(), 6U);

    items.front().at(500, 300)->toFront();
    tap(items.front());
    wait(300ms);
    EXPECT_EQ(items.front()->alpha(), 0);
    EXPECT_THAT(takeSounds(), testing::Contains("jump"));

    // The waits add up to 6.1 s here and to 6.4 s after the next one, so the callback has to come
    // between the two.
    wait(4800ms);
    EXPECT_EQ(calls, 0);
    wait(300ms);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(items.back());
}

TEST_F(RewardTest, NothingGoesOnAfterItsSceneIsLeft) {
    // This group hangs on the stage and outlives the scene, so the effects don't lose their
    // parent; they have to stop because the scene passed to them is left.
    const Ref<Group> lasting = engine().stage()->add();
    utils::createItemDropEffect(scene, lasting, {.name = "fruits", .numFrames = 16, .snd = "jump"}, count);
    utils::showMovingObject(scene, lasting, "zubo", {.direction = "bounceLeft", .onComplete = count});
    utils::coverOverlay(scene, lasting, "cloud1", count);
    wait(1s);
    blankScene();
    wait(8s);
    EXPECT_EQ(calls, 0);
}

TEST_F(RewardTest, ACharacterComesFromOutOfSightShowsItselfAndGoes) {
    const Bounds screen = app().state().visible();
    for (const char* direction : {"left", "right", "rotate", "topright", "topleft", "bottomRight", "bottomLeft", "top",
                                  "pop", "bounceLeft", "bounceRight"}) {
        SCOPED_TRACE(direction);
        calls = 0;
        const Ref<> figure =
            utils::showMovingObject(scene, layer, "zubo", {.direction = direction, .time = 2s, .onComplete = count});
        EXPECT_FALSE(screen.overlaps(figure->bounds()));
        EXPECT_TRUE(waitUntil([&] { return screen.contains(figure->position()); }, 2s));
        tap(figure);
        EXPECT_TRUE(waitUntil([&] { return calls == 1; }, 4s));
        EXPECT_FALSE(figure);
    }
}

TEST_F(RewardTest, AMissingCharacterDoesNotHoldUpWhatFollows) {
    expectsMissing = true;
    utils::showMovingObject(scene, layer, "nobody", {.onComplete = count});
    wait(100ms);
    EXPECT_EQ(calls, 1);
}

TEST_F(RewardTest, ACardHoldsAsManyToysAsItsValue) {
    // The size is copied now because removeChildren takes this card away in the first pass.
    const Size blank = app().assetLoader().NewImage(layer, "card")->size();
    for (int value = 1; value <= 10; ++value) {
        layer->removeChildren();
        EXPECT_EQ(utils::CreateItemBatch(app(), layer, value)->size(), blank) << value;
        EXPECT_EQ(std::ssize(findAll({.asset = "res1"})) + std::ssize(findAll({.asset = "res2"})), value);
    }
}

TEST_F(RewardTest, EveryPictureIndexHasItsPicture) {
    for (int index = 1; index <= consts::numOfImages; ++index) {
        const auto [id, frame] = utils::index2Image(index);
        EXPECT_TRUE(app().assetLoader().NewImage(layer, id, {.frame = frame})) << index;
    }
    // The edges of the mapping: 0 and 79 are out of range and must give an empty picture.
    const std::pair<int, utils::SheetPicture> cases[]{
        {0, {}}, {4, {"fruits", 1}}, {51, {"res1", 16}}, {68, {"snacks", 1}}, {78, {"lizard1", 1}}, {79, {}}};
    for (const auto& [index, picture] : cases) EXPECT_EQ(utils::index2Image(index), picture) << index;
}

}  // namespace
}  // namespace plimble
