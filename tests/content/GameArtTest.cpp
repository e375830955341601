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

std::vector<Bitmap> framesOf(const std::string& id) {
    const nlohmann::json rows = readJson(built("res/assets.json"))["images"];
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const nlohmann::json& r) { return r[0] == id; });
    if (row == rows.end()) throw std::runtime_error("no picture is named " + id);

    const Bitmap sheet = Bitmap::load(built((*row)[1]));
    const int width = (*row)[2], height = (*row)[3], columns = sheet.width() / width;
    std::vector<Bitmap> frames;
    for (int i = 0; i < (*row)[4]; ++i) {
        frames.push_back(sheet.cropped({i % columns * width, i / columns * height, width, height}));
    }
    return frames;
}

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
            const Box ink = frames[i].inkBounds(kSolid);
            // 3%, where the closest two sizes that are compared differ by 18%.
            EXPECT_NEAR(std::max(ink.width, ink.height), 242, 7) << id << " " << i + 1;
        }
    }
}

TEST(GameArtTest, NoFrameIsCutOffByItsEdge) {
    for (const std::string id :
         {"zubo", "shapes", "res1", "res2", "fruits", "candies", "treasures", "trees", "bunny", "cloud1", "cloud3"}) {
        const std::vector<Bitmap> frames = framesOf(id);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const Box ink = frames[i].inkBounds(kSolid);
            const int right = frames[i].width() - ink.x - ink.width, below = frames[i].height() - ink.y - ink.height;
            EXPECT_GT(std::min({ink.x, ink.y, right, below}), 0)
                << id << " " << i + 1 << " has margins " << ink.x << " " << ink.y << " " << right << " " << below;
        }
    }
}

}  // namespace
}  // namespace plimble::content
