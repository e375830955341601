// The places where a picture decides whether a game is fair.

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "Built.h"
#include "content/raster/Bitmap.h"

namespace plimble::content {
namespace {

/// Soft shadows are fainter than this.
constexpr int kSolid = 128;

// Cuts a picture's sheet into its frames. A registry row holds the name, the path, the width and
// height of one frame, and the number of frames, in that order. An unknown name throws, which
// fails the calling test.
std::vector<Bitmap> framesOf(const std::string& id) {
    const nlohmann::json rows = readJson(built("res/assets.json"))["images"];
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const nlohmann::json& r) { return r[0] == id; });
    if (row == rows.end()) throw std::runtime_error("no picture is named " + id);

    const Bitmap sheet = Bitmap::load(built((*row)[1]));
    const int width = (*row)[2], height = (*row)[3], columns = sheet.width() / width;
    std::vector<Bitmap> frames;
    for (int i = 0; i < (*row)[4]; ++i) {
        // Frames run left to right, then down. With 4 columns of frames 100 wide and 80 high,
        // frame 5 is in column 1 of row 1, so it is cut at (100, 80).
        frames.push_back(sheet.cropped({i % columns * width, i / columns * height, width, height}));
    }
    return frames;
}

// Gathers the pieces of both tool sheets by name, so that a test needn't know which sheet holds a
// piece. If a name occurs twice, the first one stays.
std::map<std::string, Bitmap> toolPieces() {
    std::map<std::string, Bitmap> pieces;
    for (const std::string path : {"res/objects/tools1", "res/objects/tools2"}) {
        const Bitmap sheet = Bitmap::load(built(path + ".png"));
        const nlohmann::json table = readJson(built(path + ".json"));
        for (const nlohmann::json& frame : table["frames"]) {
            pieces.emplace(frame["name"], sheet.cropped({frame["x"], frame["y"], frame["width"], frame["height"]}));
        }
    }
    return pieces;
}

// Tool 1 is the measure for tools 2 to 8. The middle must match it exactly, while the tail and the
// head are added up first: a tail 3 longer with a head 2 shorter differs by 1 and passes.
TEST(GameArtTest, EveryKindOfToolLooksEquallyLong) {
    const std::map<std::string, Bitmap> pieces = toolPieces();
    const auto inkOf = [&](const std::string& piece, int tool) {
        return pieces.at(piece + std::to_string(tool)).inkBounds(kSolid).width;
    };
    const auto ends = [&](int tool) { return inkOf("toolTail", tool) + inkOf("toolHead", tool); };
    for (int tool = 2; tool <= 8; ++tool) {
        EXPECT_EQ(inkOf("toolMid", tool), inkOf("toolMid", 1)) << tool;
        EXPECT_NEAR(ends(tool), ends(1), 3) << tool;
    }
}

TEST(GameArtTest, ToysFillTheirFramesEqually) {
    for (const std::string id : {"res1", "res2"}) {
        const std::vector<Bitmap> frames = framesOf(id);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // The longer side counts, so a tall thin toy and a wide flat one are held to the same
            // size, from 235 to 249 pixels.
            const Box ink = frames[i].inkBounds(kSolid);
            // 3%, where the closest two sizes that are compared differ by 18%.
            EXPECT_NEAR(std::max(ink.width, ink.height), 242, 7) << id << " " << i + 1;
        }
    }
}

/// The pixels whose alpha is above `kSolid`.
std::vector<bool> solidOf(const Bitmap& frame) {
    std::vector<bool> solid;
    // The alpha is the top byte of a pixel. The flags keep the row by row order of the pixels, on
    // which the index arithmetic of the quarter turn relies.
    for (std::uint32_t pixel : frame.pixels()) solid.push_back(static_cast<int>(pixel >> 24) > kSolid);
    return solid;
}

/// The share of solid pixels that stay solid when the frame is turned a quarter about its centre.
double overlapOnAQuarterTurn(const Bitmap& frame) {
    const std::vector<bool> solid = solidOf(frame);
    // The frame must be square, since its width serves as its height too.
    const int size = frame.width();
    int kept = 0, all = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!solid[y * size + x]) continue;
            ++all;
            // Looks up where the pixel lands after a clockwise turn: row x, column size - 1 - y.
            // In a frame of size 4, the pixel at x 1, y 0 lands at x 3, y 1.
            kept += solid[x * size + (size - 1 - y)];
        }
    }
    // Without a solid pixel this is 0.0 / 0, which is not a number. It compares false with
    // everything, so an empty frame fails the upper and the lower limits of the tests alike.
    return static_cast<double>(kept) / all;
}

// Compares the frame sizes that the registry declares, without loading an image. The limits are
// inclusive, and a range from 1 to 10'000 leaves that side practically free.
TEST(GameArtTest, TheSizesThatGamesCountOnHold) {
    struct Expected {
        const char* id;
        int minWidth, maxWidth, minHeight, maxHeight;
    };
    // Games lay these out by their sizes: the domino and its mask line up, a row of cards must fit, the curtains
    // meet over the whole screen, and the mascot's height sets its mass and so how high it jumps.
    const Expected table[] = {{"domino", 256, 256, 128, 128},
                              {"dominoMask", 256, 256, 128, 128},
                              {"card", 1, 222, 1, 10'000},
                              {"brush", 44, 50, 1, 10'000},
                              {"curtainLeft", 640, 10'000, 742, 10'000},
                              {"curtainRight", 640, 10'000, 742, 10'000},
                              {"zubo", 1, 10'000, 150, 170}};
    const nlohmann::json rows = readJson(built("res/assets.json"))["images"];
    for (const Expected& expected : table) {
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const nlohmann::json& r) { return r[0] == expected.id; });
        // Ends the test here, because the next line would read through the end iterator.
        ASSERT_NE(row, rows.end()) << expected.id;
        const int width = (*row)[2], height = (*row)[3];
        EXPECT_TRUE(width >= expected.minWidth && width <= expected.maxWidth)
            << expected.id << " is " << width << " wide";
        EXPECT_TRUE(height >= expected.minHeight && height <= expected.maxHeight)
            << expected.id << " is " << height << " high";
    }
}

TEST(GameArtTest, OnlyTheBallsLookTheSameWhenTurned) {
    std::vector<Bitmap> toys = framesOf("res1");
    // The toys of the second sheet follow those of the first, so the ball numbers below count from
    // 1 through both sheets.
    for (Bitmap& toy : framesOf("res2")) toys.push_back(std::move(toy));
    ASSERT_EQ(toys.size(), 32U);
    for (const int ball : {14, 15, 19, 20}) {
        EXPECT_GT(overlapOnAQuarterTurn(toys[ball - 1]), 0.97) << "toy " << ball;
    }
    const std::vector<Bitmap> shapes = framesOf("shapes");
    // These shapes must visibly change when turned: at least a tenth of their solid pixels has to
    // land outside the old outline.
    for (const int turned : {1, 3, 9, 11, 13, 15}) {
        EXPECT_LT(overlapOnAQuarterTurn(shapes[turned - 1]), 0.9) << "shape " << turned;
    }
}

TEST(GameArtTest, ShapesAreWhiteWithAGreyRimAndNoHalo) {
    const std::vector<Bitmap> shapes = framesOf("shapes");
    ASSERT_EQ(shapes.size(), 16U);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        int faint = 0, solid = 0, white = 0;
        for (std::uint32_t pixel : shapes[i].pixels()) {
            const int alpha = static_cast<int>(pixel >> 24);
            // The colour of a fully transparent pixel is never seen, so it may be anything.
            if (alpha == 0) continue;
            const int red = (pixel >> 16) & 255, green = (pixel >> 8) & 255, blue = pixel & 255;
            // A tint multiplies: any hue in the art would show through it.
            EXPECT_LE(std::max({red, green, blue}) - std::min({red, green, blue}), 6) << "shape " << i + 1;
            // An alpha of exactly `kSolid` counts as neither faint nor solid.
            if (alpha < kSolid) ++faint;
            if (alpha > kSolid) ++solid;
            if (alpha == 255 && red >= 240) ++white;
        }
        // Only the antialiased rim is faint: a shadow or a glow would add a wide faint band.
        EXPECT_LT(faint, solid / 20) << "shape " << i + 1;
        EXPECT_GT(white, solid / 2) << "shape " << i + 1;
    }
}

TEST(GameArtTest, NoFrameIsCutOffByItsEdge) {
    for (const std::string id : {"zubo", "pacman", "shapes", "res1", "res2", "fruits", "candies", "treasures", "trees",
                                 "bunny", "cloud1", "cloud3"}) {
        const std::vector<Bitmap> frames = framesOf(id);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const Box ink = frames[i].inkBounds(kSolid);
            // What is left of the frame beyond the ink. Ink that starts at 10 and is 85 wide
            // leaves 5 on the right of a frame 100 wide. A margin of 0 means that the ink touches
            // the edge, as a cut picture would.
            const int right = frames[i].width() - ink.x - ink.width, below = frames[i].height() - ink.y - ink.height;
            EXPECT_GT(std::min({ink.x, ink.y, right, below}), 0)
                << id << " " << i + 1 << " has margins " << ink.x << " " << ink.y << " " << right << " " << below;
        }
    }
}

}  // namespace
}  // namespace plimble::content
