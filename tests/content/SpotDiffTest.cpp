#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Built.h"
#include "content/raster/Bitmap.h"

namespace plimble::content {
namespace {

using nlohmann::json;

constexpr int kWidth = 1024, kHeight = 1200;
/// The game draws the pictures at half size, so a unit is two pixels.
constexpr int kPixelsPerUnit = 2;
/// The game draws "flatRing" at this scale, and its square is the tap area of a difference.
constexpr double kRingScale = 1.2;
/// JPEG blurs each picture a little differently near what changed; a child sees only a larger change.
constexpr int kVisibleChange = 40;
/// At least this many pixels change at a difference: an object, never a speck.
constexpr int kLeastPixels = 2500;

const std::string kFolder = "packs/SpotDiff/";

double tapSide() {
    const json registry = readJson(built("res/assets.json"));
    for (const json& row : registry["images"]) {
        if (row[0] == "flatRing") return row[2].get<double>() * kRingScale;
    }
    throw std::runtime_error("no flatRing");
}

bool differs(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > kVisibleChange)
            return true;
    }
    return false;
}

struct Dot {
    double x, y;
};

TEST(SpotDiff, TheZonesHoldTheLevelsInOrderAndTheCoversOfTheZonePage) {
    const json data = readJson(built(kFolder + "levels.json"));
    EXPECT_EQ(data["pack_type"], "SpotDiff");
    EXPECT_EQ(data["scene_type"], "standalone");
    ASSERT_EQ(data["levels"].size(), 4U);
    int number = 0;
    for (std::size_t zone = 0; zone < data["levels"].size(); ++zone) {
        EXPECT_EQ(data["levels"][zone].size(), data["num_levels_per_size"].get<std::size_t>());
        for (const json& entry : data["levels"][zone]) {
            EXPECT_EQ(entry["pack"], zone + 1);
            EXPECT_EQ(entry["level"], ++number);
        }
    }
    EXPECT_EQ(number, 80);
    for (const int cover : {2, 3, 46, 40})
        EXPECT_TRUE(fs::exists(built(fmt::format("{}levels/im{}_1.jpg", kFolder, cover))));
}

/// Every pixel that a child could see change lies in the tap area of a difference, every difference changes a whole
/// object, and no two tap areas meet.
TEST(SpotDiff, EveryPairDiffersAtEachDotAndNowhereElse) {
    const double side = tapSide();
    const json data = readJson(built(kFolder + "levels.json"));
    for (const json& zone : data["levels"]) {
        for (const json& entry : zone) {
            const int level = entry["level"];
            SCOPED_TRACE(fmt::format("level {}", level));
            const Bitmap left = Bitmap::load(built(fmt::format("{}levels/im{}_1.jpg", kFolder, level)));
            const Bitmap right = Bitmap::load(built(fmt::format("{}levels/im{}_2.jpg", kFolder, level)));
            ASSERT_EQ(std::pair(left.width(), left.height()), std::pair(kWidth, kHeight));
            ASSERT_EQ(std::pair(right.width(), right.height()), std::pair(kWidth, kHeight));

            std::vector<Dot> dots;
            const json record =
                readJson(built(fmt::format("{}pack{}/level{}.json", kFolder, entry["pack"].get<int>(), level)));
            for (const json& dot : record["dots"]) dots.push_back({dot["x"], dot["y"]});
            EXPECT_THAT(dots.size(), testing::AllOf(testing::Ge(3U), testing::Le(6U)));
            for (std::size_t i = 0; i < dots.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    EXPECT_FALSE(std::abs(dots[i].x - dots[j].x) < side && std::abs(dots[i].y - dots[j].y) < side)
                        << "differences " << j + 1 << " and " << i + 1 << " share a tap area";
                }
            }

            std::vector<int> changed(dots.size());
            int elsewhere = 0;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    if (!differs(left.at(x, y), right.at(x, y))) continue;
                    const double ux = (x + 0.5) / kPixelsPerUnit, uy = (y + 0.5) / kPixelsPerUnit;
                    const auto dot = std::ranges::find_if(dots, [&](const Dot& d) {
                        return std::abs(ux - d.x) <= side / 2 && std::abs(uy - d.y) <= side / 2;
                    });
                    if (dot == dots.end()) {
                        ++elsewhere;
                    } else {
                        ++changed[dot - dots.begin()];
                    }
                }
            }
            EXPECT_EQ(elsewhere, 0);
            for (std::size_t i = 0; i < dots.size(); ++i) EXPECT_GE(changed[i], kLeastPixels) << "difference " << i + 1;
        }
    }
}

}  // namespace
}  // namespace plimble::content
