/*
 * Checks which picture the asset loader hands out for an id, and how a picture is cut into puzzle
 * parts. The fixture writes plain one-colour packs and user files into the test's documents, makes
 * a pack current through the pack manager, and judges the result by rendering the loaded object
 * and reading its pixels. The puzzle tests need a current pack that holds the id "picture". The
 * mask test goes round the loader and adds up the mask files from the resources itself.
 */
#include <cmath>

#include <fmt/core.h>

#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "engine/display/Shapes.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Storage.h"
#include "harness/AppTest.h"
#include "media/assets/Cutters.h"

namespace plimble {
namespace {

class Assets : public AppTest {
protected:
    AssetLoader& assets() { return app().assetLoader(); }
    Ref<Group> layer() { return engine().stage(); }

    /// Puts a downloaded pack with one plain picture on the device, and makes it current.
    void usePack(const std::string& name, const std::string& id, Color color, Size size = {720, 640}) {
        const std::string sides = std::to_string(size.width) + "," + std::to_string(size.height);
        documents.write(
            "packs/" + name + "/a.png",
            Bitmap{static_cast<int>(size.width), static_cast<int>(size.height), color}.encode(ImageFormat::Png));
        // One asset row in all: the id, the file, the sides, a 1 and the sides again. The sides
        // come from the same size as the bitmap above, so the row and the file agree.
        documents.write("packs/" + name + "/levels.json", R"({"pack_type": "Puzzle", "assets": [[")" + id +
                                                              R"(", "a.png", )" + sides + ", 1, " + sides + "]]}");
        // Nothing is really downloaded, so the status is set by hand. The entry is used unchecked:
        // the name has to be one that the pack manager knows, such as "farmpuzzle".
        app().packManager().findEntry(name)->status = PackStatus::Available;
        // A failure here leaves only this helper; the calling test runs on with whichever pack was
        // current before.
        ASSERT_TRUE(app().packManager().SetCurrentPackName(name));
    }

    // Renders the object by itself and reads the middle pixel, which keeps clear of rounded
    // corners and soft edges.
    Pixel centerOf(const Ref<>& object) {
        const Bitmap picture = engine().renderer().capture(object);
        return picture.at(picture.width() / 2, picture.height() / 2);
    }

    static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
};

TEST_F(Assets, PackedAndUniformSheetsGiveTheirFramesAtTheirSizes) {
    const auto star = assets().NewImage(layer(), "starFull", {.frame = 3, .scale = 0.5});
    // A frame is counted within its asset: the star's frame 3 is number 48 on the packed sheet,
    // while frame 3 of "fruits" below is number 3.
    EXPECT_EQ(star->imageFrame().number, 48);
    EXPECT_EQ(star->size(), (Size{32, 32}));
    EXPECT_EQ(assets().NewImage(layer(), "back")->size(), (Size{80, 68}));
    EXPECT_EQ(assets().NewImage(layer(), "fruits", {.frame = 3})->imageFrame().number, 3);
    EXPECT_EQ(assets().GetImageSheet("player10").count(), 14);
}

TEST_F(Assets, WhatIsNotThereGivesNothingAndIsReported) {
    expectsMissing = true;
    // Placing a failed load must do nothing and stay empty, so that callers may chain without a
    // check.
    EXPECT_FALSE(assets().NewImage(layer(), "nothing").at(1, 2));
    EXPECT_FALSE(assets().NewImage(layer(), "balloons", {.frame = 5}));
    EXPECT_FALSE(assets().NewSprite(layer(), "optional", {}, {.mayBeMissing = true}));
    // Reports come in the order of the requests, and the sprite that may be missing is not among
    // them.
    EXPECT_THAT(engine().missing(), testing::ElementsAre("image nothing", "image balloons frame 5"));
}

TEST_F(Assets, AUsersFileShadowsThePackWhichShadowsTheRegistry) {
    documents.write("own/sun", Bitmap{30, 20, kBlue}.encode(ImageFormat::Png));
    usePack("farmpuzzle", "sun", kRed);
    const auto first = assets().NewImage(layer(), "sun");
    usePack("carpuzzle", "sun", kGreen);

    // An object that is already shown keeps its picture when another pack becomes current.
    EXPECT_EQ(centerOf(first), Pixel::of(kRed));
    // There is no "elsewhere/sun", so the search falls through to the current pack.
    EXPECT_EQ(centerOf(assets().NewImage(layer(), "sun", {.isCustom = true, .customPath = "elsewhere/"})),
              Pixel::of(kGreen));
    const auto own = assets().NewImage(layer(), "sun", {.isCustom = true, .customPath = "own/"});
    EXPECT_EQ(centerOf(own), Pixel::of(kBlue));
    // The size comes from the user's file, not from the 720 by 640 that the pack gives for the
    // same id.
    EXPECT_EQ(own->size(), (Size{30, 20}));

    app().packManager().SetCurrentPackName("Colors");
    EXPECT_EQ(assets().getAssetById("sun")->file.base, BaseFolder::Resources);
}

TEST_F(Assets, AFillRepeatsAcrossAndIsMirroredDown) {
    Bitmap corner{40, 40, kBlue};
    // Only the top left quarter is red, so a pixel tells both whether the tile was mirrored across
    // and whether it was mirrored down.
    for (int y = 0; y < 20; ++y) std::fill_n(corner.pixels().begin() + 40 * y, 20, Pixel::of(kRed));
    documents.write("tile", corner.encode(ImageFormat::Png));
    const auto wall = layer()->add<Rect>(Bounds{0, 0, 120, 120});
    assets().FillObj(wall, "tile", {.isCustom = true});

    const Bitmap picture = engine().renderer().capture(wall);
    // With tiles of 40, x = 50 and x = 90 both lie 10 into a tile and both are red, so nothing is
    // mirrored across. Down, y = 50 lies 10 into the middle row, which is upright. y = 110 lies 30
    // into the last row and is red only because that row is mirrored.
    for (const auto& [x, y] : {std::pair{50, 50}, {90, 50}, {50, 110}})
        EXPECT_EQ(picture.at(x, y), Pixel::of(kRed)) << x;
    // 10 into the mirrored last row, which shows the tile's blue lower half.
    EXPECT_EQ(picture.at(50, 90), Pixel::of(kBlue));
}

TEST_F(Assets, JigsawPiecesInPlaceMakeTheWholePictureWithARelief) {
    // A plain grey of about 128, so that any clearly darker pixel must come from the relief.
    usePack("farmpuzzle", "picture", Color::gray(0.5));
    for (const auto& size : consts::puzzleSizes) {
        const auto board = layer()->add();
        const auto pieces = loadImageJigsawParts(app(), board, size.id, "picture");
        ASSERT_EQ(static_cast<int>(pieces.size()), size.pieces);
        // The targets count from beyond the pool of parts; taking its width off puts the pieces at
        // the board's own origin.
        for (const auto& [view, target] : pieces) view->setPosition(target - Vec2{consts::partsPoolWidth, 0});

        const Bitmap picture = engine().renderer().capture(board, {.area = Bounds{2, 2, 718, 638}});
        const auto pixels = picture.pixels();
        EXPECT_EQ(std::ranges::count_if(pixels, [](Pixel p) { return p.a < 100; }), 0) << size.id;
        // Only opaque pixels count as relief, so a thin seam between two pieces cannot pass for
        // one.
        EXPECT_GT(std::ranges::count_if(pixels, [](Pixel p) { return p.a == 255 && p.r < 110; }), 500) << size.id;
        board->remove();
    }
    EXPECT_TRUE(loadImageJigsawParts(app(), layer(), "P9x9", "picture").empty());
}

// What each piece covers, as its mask says, added up over the picture: 1 everywhere, also where two neighbours share a
// pixel of their soft rims. A few layouts stop a pixel short of the picture's edge, so that ring is not counted.
TEST_F(Assets, TheMasksOfALayoutTileThePictureExactly) {
    const Json layouts = Json::parse(engine().storage().read(File::resource("res/parts/layouts.json")).value_or(""));
    for (const auto& size : consts::puzzleSizes) {
        constexpr int kWidth = 720, kHeight = 640;
        // One sum for each pixel, row after row.
        std::vector<double> cover(kWidth * kHeight);
        const auto boxes = decoded<std::vector<std::vector<double>>>(layouts[size.id]);
        ASSERT_EQ(std::ssize(boxes), size.pieces) << size.id;
        for (int piece = 0; piece < size.pieces; ++piece) {
            // Boxes count from 0 and mask files from 1.
            const std::string file = fmt::format("res/parts/{}_{}Mask.png", size.id, piece + 1);
            const auto mask = Bitmap::decode(engine().storage().read(File::resource(file)).value_or(""));
            ASSERT_TRUE(mask) << file;
            const auto& box = boxes[piece];
            ASSERT_EQ(mask->size(), (Size{box[2], box[3]})) << file;
            // Two boxes start half way into a pixel.
            const double left = std::floor(box[0]), share = box[0] - left;
            for (int y = 0; y < mask->height(); ++y) {
                // One column more than the mask has, for the part of its last column that a
                // half-pixel start pushes to the right. Reads beside the mask must add no cover.
                for (int x = 0; x <= mask->width(); ++x) {
                    const int px = static_cast<int>(left) + x, py = static_cast<int>(box[1]) + y;
                    // A box that starts at 10.5 has left 10 and share 0.5, so each pixel takes
                    // half of its own mask column and half of the one before it.
                    const double seen = (1 - share) * mask->at(x, y).r + share * mask->at(x - 1, y).r;
                    // Without the check on px, the extra column of a piece at the right edge would
                    // be added to the start of the next row.
                    if (px < kWidth && py < kHeight) cover[py * kWidth + px] += seen / 255;
                }
            }
        }
        const auto outside = [&](double low, double high) {
            std::ptrdiff_t count = 0;
            for (int y = 1; y < kHeight - 1; ++y) {
                for (int x = 1; x < kWidth - 1; ++x) {
                    const double sum = cover[y * kWidth + x];
                    count += sum < low || sum > high;
                }
            }
            return count;
        };
        // No pixel may be left open or covered twice. The closer range below allows fewer than
        // 2304 of the 460800 pixels to stray.
        EXPECT_EQ(outside(0.5, 1.5), 0) << size.id;
        // The two that start half way into a pixel are added up here a little unevenly.
        EXPECT_LT(outside(0.9, 1.1), std::ssize(cover) / 200) << size.id;
    }
}

TEST_F(Assets, SlidingTilesAreEqualAndHaveRoundCorners) {
    usePack("farmpuzzle", "picture", kRed);
    const SwipeParts parts = loadImageSwipeParts(app(), layer(), 4, "picture");
    ASSERT_EQ(parts.tiles.size(), 9u);
    // Three by three tiles: 720 / 3 is 240, and 640 / 3 is 213.33, cut to a whole 213.
    EXPECT_EQ(parts.tileSize, (Size{240, 213}));
    EXPECT_EQ(centerOf(parts.tiles.back()), Pixel::of(kRed));
    EXPECT_EQ(engine().renderer().capture(parts.tiles.back()).at(0, 0).a, 0);
}

}  // namespace
}  // namespace plimble
