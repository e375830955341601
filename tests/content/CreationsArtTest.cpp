// The pictures of the painting canvas, the story maker and the maze maker.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>
#include <string>

#include <gtest/gtest.h>

#include "Built.h"
#include "content/raster/Bitmap.h"

namespace plimble::content {
namespace {

// Reads the built list anew at each call. A row holds id, path, width, height and number of
// frames, in that order. An unknown id gives a null value, which the caller has to test for before
// indexing.
nlohmann::json rowOf(const std::string& id) {
    const nlohmann::json rows = readJson(built("res/assets.json"))["images"];
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const nlohmann::json& r) { return r[0] == id; });
    return row == rows.end() ? nlohmann::json() : *row;
}

// Frames count from 1 and run row after row through the sheet. With frames of 128 pixels in 4
// columns, frame 6 gives 5 % 4 = 1 and 5 / 4 = 1 and is cut at 128, 128. The id must exist, and
// the sheet must be at least one frame wide, since columns is a divisor.
Bitmap frameOf(const std::string& id, int frame) {
    const nlohmann::json row = rowOf(id);
    const Bitmap sheet = Bitmap::load(built(row[1]));
    const int width = row[2], height = row[3], columns = sheet.width() / width;
    return sheet.cropped({(frame - 1) % columns * width, (frame - 1) / columns * height, width, height});
}

TEST(CreationsArtTest, TheCanvasAndTheMakersFindTheirPicturesAtTheirSizes) {
    struct Expected {
        std::string id;
        int width, height, frames;  // 0: any
    };
    std::vector<Expected> table = {
        {"paintShapes", 128, 128, 16}, {"pen", 128, 0, 1},     {"penOver", 128, 0, 1},  {"buttonMixOff", 0, 0, 1},
        {"buttonMixOn", 0, 0, 1},      {"particles", 0, 0, 8}, {"particles2", 0, 0, 8}, {"file", 0, 0, 4},
        {"stripPoint", 0, 0, 2},       {"card", 0, 0, 1},      {"eraser", 0, 0, 1},     {"bgIcon", 0, 0, 1},
        {"stickersIcon", 0, 0, 1},     {"wand", 0, 0, 1},      {"trash", 0, 0, 1},      {"edit", 0, 0, 1},
        {"recorder", 0, 0, 1},         {"paint", 0, 0, 1},     {"ring", 0, 0, 1},       {"plusSign", 0, 0, 1},
        {"minusSign", 0, 0, 1}};
    for (int n = 1; n <= 11; ++n) table.push_back({"drawing" + std::to_string(n), 512, 512, 1});
    for (int n = 1; n <= 9; ++n) table.push_back({"mplayer" + std::to_string(n), 512, 512, 1});
    for (int n = 1; n <= 6; ++n) table.push_back({"home" + std::to_string(n), 512, 512, 1});
    for (int n = 1; n <= 10; ++n) table.push_back({"bg" + std::to_string(n), 0, 0, 1});
    for (const char* id : {"v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8"}) table.push_back({id, 512, 512, 1});
    for (const char* id : {"bg", "playground", "tableMapBG", "woodBG"}) table.push_back({id, 0, 0, 1});
    for (const Expected& expected : table) {
        const nlohmann::json row = rowOf(expected.id);
        // Ends the test for an unknown id, because the lines below index into the row.
        ASSERT_FALSE(row.is_null()) << expected.id;
        if (expected.width) {
            EXPECT_EQ(row[2], expected.width) << expected.id;
        }
        if (expected.height) {
            EXPECT_EQ(row[3], expected.height) << expected.id;
        }
        EXPECT_EQ(row[4], expected.frames) << expected.id;
    }
    const nlohmann::json buttons = readJson(built("res/controls/buttons.json"))["frames"];
    for (const char* id :
         {"back", "go", "zap", "vsign", "settings", "erase", "retry", "sfxOn", "mail", "camera", "rectButton"}) {
        EXPECT_TRUE(std::ranges::any_of(buttons, [&](const nlohmann::json& f) { return f["name"] == id; })) << id;
    }
    // The colour sliders cut their frames by position, out to the handle's far edge.
    const Bitmap slider = Bitmap::load(built("res/painter/slider.png"));
    EXPECT_EQ(slider.width(), 240);
    EXPECT_EQ(slider.height(), 44);
    EXPECT_TRUE(std::filesystem::exists(built("res/controls/introMask.png")));
}

TEST(CreationsArtTest, BrushShapesAreWhiteAndTheFourthIsAFullDisc) {
    for (int frame = 1; frame <= 16; ++frame) {
        const Bitmap shape = frameOf("paintShapes", frame);
        // ink counts the pixels that are not fully clear, tinted the channels that stray from the
        // alpha by more than 2, so small rounding differences pass.
        int ink = 0, tinted = 0;
        for (std::uint32_t pixel : shape.pixels()) {
            const int alpha = static_cast<int>(pixel >> 24);
            ink += alpha > 0;
            // Premultiplied white: every channel is the alpha, so the brush colour tints it exactly.
            for (const int channel : {16, 8, 0})
                tinted += std::abs(static_cast<int>(pixel >> channel & 255) - alpha) > 2;
        }
        EXPECT_EQ(tinted, 0) << "shape " << frame;
        // For a frame of 128 by 128 this asks for more than 2048 of the 16384 pixels, so an almost
        // empty shape fails.
        EXPECT_GT(ink, shape.width() * shape.height() / 8) << "shape " << frame;
    }
    const Bitmap disc = frameOf("paintShapes", 4);
    const double centre = disc.width() / 2.0;
    int holes = 0, spills = 0;
    for (int y = 0; y < disc.height(); ++y) {
        for (int x = 0; x < disc.width(); ++x) {
            // The half moves the point to the pixel's middle. In a frame of 128 the centre is 64:
            // pixels nearer than 62 must be opaque and those beyond 65 clear, while the ring
            // between is left to the soft edge.
            const double distance = std::hypot(x + .5 - centre, y + .5 - centre);
            holes += distance < centre - 2 && disc.alphaAt(x, y) < 255;
            spills += distance > centre + 1 && disc.alphaAt(x, y) > 0;
        }
    }
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(spills, 0);
}

/// Whether a pixel of a colouring page is part of its outlines.
bool isLine(std::uint32_t pixel) {
    const int alpha = static_cast<int>(pixel >> 24), red = pixel >> 16 & 255;
    // Red is stored multiplied by alpha, so this is red / alpha < 110 / 255 without the division.
    // An opaque pixel is a line up to a red of 109; at alpha 200 the limit is 86, as 86 * 255 =
    // 21930 is still below 22000.
    return alpha > 128 && red * 255 < 110 * alpha;
}

TEST(CreationsArtTest, EveryRegionOfAColouringPageIsClosed) {
    for (int n = 1; n <= 11; ++n) {
        const std::string id = "drawing" + std::to_string(n);
        const Bitmap page = Bitmap::load(built(rowOf(id)[1]));
        const int width = page.width(), height = page.height();
        // Pour in from the whole border, through everything that is not a line.
        std::vector<bool> reached(static_cast<std::size_t>(width) * height);
        std::queue<std::pair<int, int>> open;
        // The bounds come first, since the index means nothing outside them. A pixel is marked as
        // it is queued, so it is queued once.
        const auto pour = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= width || y >= height) return;
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            if (reached[at] || isLine(page.at(x, y))) return;
            reached[at] = true;
            open.emplace(x, y);
        };
        for (int x = 0; x < width; ++x) pour(x, 0), pour(x, height - 1);
        for (int y = 0; y < height; ++y) pour(0, y), pour(width - 1, y);
        while (!open.empty()) {
            // A copy, as pop() destroys the front element before its neighbours are poured into.
            const auto [x, y] = open.front();
            open.pop();
            // Only the four direct neighbours, so a line whose pixels touch just at their corners
            // still holds the pour back.
            pour(x + 1, y), pour(x - 1, y), pour(x, y + 1), pour(x, y - 1);
        }
        // The regions to colour are white and opaque; none of them may let the outside in.
        int leaks = 0, inside = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = page.at(x, y);
                // Light grey pixels at the soft edge of a line are neither line nor white: the
                // pour runs through them, but they are not counted. The surroundings of the
                // drawing must not be opaque white, or they would count as leaks.
                const bool white = (pixel >> 24) == 255 && (pixel & 255) > 240;
                if (!white) continue;
                (reached[static_cast<std::size_t>(y) * width + x] ? leaks : inside)++;
            }
        }
        EXPECT_EQ(leaks, 0) << id;
        // Keeps a page without any white from passing merely because it has no leaks; on 512 by
        // 512 pixels the floor is 26214.
        EXPECT_GT(inside, width * height / 10) << id << " has little to colour";
    }
}

}  // namespace
}  // namespace plimble::content
