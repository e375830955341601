/*
 * Tests the swiping puzzle, whose tiles trade places with a neighbour until the picture is whole.
 * TileGrid is checked alone for mixing and for choosing a neighbour, then the scene is played with
 * real drags. The scene mixes its tiles after opening, so most tests wait for tilesAtRest() first;
 * one cuts in on purpose.
 */
#include "PictureTest.h"
#include "activities/picture/tiles/TileGrid.h"
#include "app/AppState.h"
#include "engine/Random.h"
#include "engine/input/Input.h"

namespace plimble {
namespace {

class Tiles : public PictureTest {
protected:
    void open(int sizeId) { PictureTest::open(consts::PuzzleSwipeSceneName, kCutLevel, sizeId); }
    void swipe(const Ref<>& tile, Vec2 travel) { drag(tile, tile->toScreen() + travel, 50ms); }
};

TEST(TileGridTest, MixingSwapsNeighboursAndNeverLeavesThePictureWhole) {
    // A fixed seed makes a failure repeat itself.
    Random random{1};
    for (const consts::PuzzleSize& size : consts::puzzleSizes) {
        for (int game = 0; game < 200; ++game) {
            TileGrid grid{size.cols, size.rows};
            for (int swaps = 1; swaps < size.pieces; ++swaps) {
                const TileGrid::Swap swap = grid.drawMixingSwap(random);
                // A distance of 1 means side by side; a diagonal neighbour would be about 1.41
                // away.
                ASSERT_EQ(grid.offsetOf(swap.from).distanceTo(grid.offsetOf(swap.to)), 1) << size.id;
                grid.apply(swap);
                ASSERT_FALSE(grid.solved()) << size.id;
            }
        }
    }
}

TEST(TileGridTest, ASwipeLeadsToTheNeighbourThatWay) {
    struct Case {
        int tile;
        Vec2 travel;
        std::optional<int> to;
    };
    // Tiles are numbered by row, 0 to 2 above 3 to 5. Travel must exceed 30, so 31 moves a tile
    // and 30 does not. The longer axis wins, and a tie goes down or up: 40, 40 leads from 1 to 4.
    // Tile 3 swiped left does not wrap round to 2.
    const Case cases[] = {{1, {31, 0}, 2},  {1, {-50, 40}, 0}, {1, {40, 40}, 4},  {4, {0, -31}, 1},
                          {1, {30, 0}, {}}, {2, {90, 0}, {}},  {3, {-90, 0}, {}}, {4, {0, 90}, {}}};
    for (const auto& [tile, travel, to] : cases) {
        const auto swap = TileGrid{3, 2}.swipe(tile, travel);
        EXPECT_EQ(swap ? std::optional{swap->to} : std::nullopt, to) << tile << " by " << travel.x << ", " << travel.y;
    }
}

TEST_F(Tiles, EverySizeIsMixedAndCanBeSolved) {
    for (int sizeId = 1; sizeId <= std::ssize(consts::puzzleSizes); ++sizeId) {
        SCOPED_TRACE(sizeId);
        open(sizeId);
        const auto tiles = players::tilesAtRest(*this);
        EXPECT_EQ(std::ssize(tiles), consts::getPuzzleSize(sizeId).pieces);
        EXPECT_FALSE(std::ranges::is_sorted(tiles, {}, [](const Ref<>& tile) { return std::stoi(tile->id()); }));
        players::finishPicture(*this);
    }
}

TEST_F(Tiles, OneSwipeIsTakenAtATimeAndOneOverTheEdgeFreesTheBoard) {
    open(1);
    const auto tiles = players::tilesAtRest(*this);
    // Finger 7 holds the first tile, so the swipe of the other one is refused. Lifting it past the
    // left edge finds no neighbour and swaps nothing, but must release the board for the swipe
    // that follows.
    engine().input().fingerDown(7, tiles[0]->toScreen());
    swipe(tiles[1], {-60, 0});
    engine().input().fingerUp(7, tiles[0]->toScreen() + Vec2{-60, 0});
    EXPECT_EQ(players::tilesAtRest(*this), tiles);

    swipe(tiles[1], {-60, 0});
    wait(350ms);
    EXPECT_FALSE(find({.id = "back"}));
}

TEST_F(Tiles, OnceSolvedNothingMovesThemAgain) {
    open(2);
    // The first of three mixing swaps is under way: a quick child undoes it.
    wait(100ms);
    // The tile in motion is the last child, which is also drawn in front.
    const auto tiles = find({.id = "parts"}).as<Group>()->children();
    const Ref<> moving = tiles.back();
    const Vec2 before = moving->position();
    wait(50ms);
    // Two positions 50ms apart give the direction of travel, and a swipe of 60 the opposite way
    // undoes the swap.
    swipe(moving, (before - moving->position()).normalized() * 60);
    // The picture counts as solved at once, although two mixing swaps were still to come.
    ASSERT_TRUE(waitUntil([&] { return !find({.id = "back"}); }, 400ms));

    takeSounds();
    // Towards the centre there is a neighbour to swap with, so silence means that the swipe was
    // refused and not that it led over the edge.
    swipe(tiles.front(), app().state().center - tiles.front()->position());
    wait(350ms);
    EXPECT_THAT(takeSounds(), testing::Not(testing::Contains("draw")));
}

TEST_F(Tiles, LeavingWhileThePictureFadesInEndsNoLevelElsewhere) {
    open(1);
    players::solvePicture(*this);
    ASSERT_FALSE(find({.id = "back"}));
    blankScene();
    wait(2s);
    EXPECT_EQ(overlayName(), "");
    EXPECT_FALSE(app().character().IsCompletedItem(kCutLevel, consts::DefaultPackName));
}

}  // namespace
}  // namespace plimble
