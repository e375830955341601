/*
 * Tests the cover that fingers rub away, first as a bare grid of cells and then in the scratch and
 * colouring scenes. The grid counts what is uncovered, while the scene tests look at pixels,
 * sounds and the cover object itself.
 */
#include "PictureTest.h"
#include "engine/input/Input.h"
#include "play/scratch/CoverGrid.h"

namespace plimble {
namespace {

using Scratch = PictureTest;
using testing::Contains;
using testing::Not;

TEST(CoverGridTest, ARubUncoversTheCellsAroundItThatExist) {
    // Cells lie 10 apart and a rub reaches three each way, 7 by 7 = 49. At x = -331 the column is
    // 29 / 10, cut to 2, so one of the seven falls off the edge and 6 * 7 = 42 remain. At 360, 320
    // a quarter is left, 4 * 4 = 16.
    const std::pair<Vec2, int> cases[] = {{{0, 0}, 49},     {{-330, 0}, 49},  {{-331, 0}, 42},
                                          {{359, 319}, 25}, {{360, 320}, 16}, {{900, 0}, 0}};
    for (const auto& [point, cells] : cases) {
        CoverGrid grid{{720, 640}};
        ASSERT_EQ(grid.count(), 73 * 65);
        grid.rub(point);
        // The second rub must not count the same cells again.
        grid.rub(point);
        EXPECT_EQ(grid.count() - grid.covered(), cells) << point.x << ", " << point.y;
    }
}

TEST_F(Scratch, AFingerErasesASoftRoundHole) {
    open(consts::ScratchSceneName);
    const Ref<> cover = find({.id = "cover"});
    tap(cover->toScreen({-200, -200}));

    const Bitmap left = engine().renderer().capture(cover);
    // The cover's centre is pixel 360, 320, so the tap at -200, -200 lies at 160, 120.
    const auto alphaAt = [&](int x, int y) { return left.at(160 + x, 120 + y).a; };
    EXPECT_EQ(alphaAt(0, 0), 0);
    EXPECT_EQ(alphaAt(-25, 0), 0);
    EXPECT_THAT(alphaAt(32, 0), testing::AllOf(testing::Gt(30), testing::Lt(225)));
    // This corner is about 40 from the centre, beyond the soft rim at 32. A square hole would have
    // reached it.
    EXPECT_EQ(alphaAt(28, 28), 255);
}

TEST_F(Scratch, ColourComesBackWhereTheGreyIsRubbed) {
    open(consts::ColorizeSceneName);
    const Vec2 sky = find({.id = "cover"})->toScreen({-300, -300});
    const Pixel grey = pixelAt(screenshot(), sky);
    EXPECT_LE(difference(grey, {grey.g, grey.g, grey.g}), 1);

    tap(sky);
    const Pixel blue = pixelAt(screenshot(), sky);
    EXPECT_GT(blue.b, blue.r + 50);
}

TEST_F(Scratch, TheCoverGivesWayOnlyWhenAFingerLiftsAndLittleIsLeft) {
    open(consts::ScratchSceneName);
    const Ref<> cover = find({.id = "cover"});
    players::rub(*this, 0.6);
    engine().input().fingerUp(1, cover->toScreen());
    // This time the finger stays down, so the cover must hold however long the wait.
    players::rub(*this, 0.8);
    wait(2s);
    EXPECT_EQ(cover->alpha(), 1);
    EXPECT_THAT(takeSounds(), testing::AllOf(Contains("scratchCard"), Not(Contains("scratchMe"))));

    engine().input().fingerUp(1, cover->toScreen());
    wait(1100ms);
    // The reference turns false once the cover itself is gone, not merely transparent.
    EXPECT_FALSE(cover);
    EXPECT_FALSE(find({.id = "back"}));
}

TEST_F(Scratch, AChildWhoWaitsIsInvited) {
    open(consts::ColorizeSceneName);
    wait(1100ms);
    EXPECT_THAT(takeSounds(), Contains("scratchMe"));
}

}  // namespace
}  // namespace plimble
