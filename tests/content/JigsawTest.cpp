#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Built.h"
#include "content/raster/Bitmap.h"

namespace plimble::content {
namespace {

// At double resolution every box starts on a whole pixel. Some boxes stop a unit short of the right or the bottom.
constexpr int kWidth = 2 * (720 - 1);
constexpr int kHeight = 2 * (640 - 1);

/// Adds the mask's brightness to the cover, and gives the area that it shows.
double lay(const Bitmap& mask, int left, int top, std::vector<int>& cover) {
    double area = 0;
    for (int y = 0; y < std::min(mask.height(), kHeight - top); ++y) {
        for (int x = 0; x < std::min(mask.width(), kWidth - left); ++x) {
            const int brightness = static_cast<int>(mask.at(x, y) & 0xff);
            cover[(top + y) * kWidth + left + x] += brightness;
            area += brightness / 255.0;
        }
    }
    return area;
}

TEST(JigsawTest, TheMasksOfALayoutCoverThePictureExactlyOnce) {
    const nlohmann::json layouts = readJson(built("res/parts/layouts.json"));
    int masks = 0;
    for (const auto& [name, boxes] : layouts.items()) {
        std::vector<int> cover(static_cast<std::size_t>(kWidth) * kHeight);
        for (std::size_t i = 0; i < boxes.size(); ++i, ++masks) {
            const std::string path = fmt::format("res/parts/{}_{}Mask", name, i + 1);
            SCOPED_TRACE(path);
            const Bitmap mask = Bitmap::load(built(path + ".png"));
            EXPECT_EQ(mask.width(), boxes[i][2]);
            EXPECT_EQ(mask.height(), boxes[i][3]);
            EXPECT_TRUE(mask.isOpaque());

            const auto pixels = [&](int field) { return static_cast<int>(2 * boxes[i][field].get<double>()); };
            const double area = lay(Bitmap::load(built(path + "@2x.png")), pixels(0), pixels(1), cover);
            EXPECT_NEAR(area * static_cast<double>(boxes.size()) / (kWidth * kHeight), 1, 0.25) << "of an equal share";
        }
        const auto [least, most] = std::ranges::minmax(cover);
        EXPECT_GT(least, 255 - 48) << name << " has a gap";
        EXPECT_LT(most, 255 + 48) << name << " has an overlap";
    }
    EXPECT_EQ(masks, 124);
}

}  // namespace
}  // namespace plimble::content
