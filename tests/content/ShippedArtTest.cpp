/*
 * Checks the shipped pictures against the registry that describes them. For each row or packed
 * sheet, the file's size is compared with the stated one, then the sheet is loaded and cut into
 * frames, which must lie inside it, show something and differ from the frames seen before. The
 * record of seen frames is kept in the fixture, so copies are found across rows and sheets alike.
 * A second test pins the numbers and sizes of some button frames.
 */
#include <span>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gmock/gmock.h>

#include "Built.h"
#include "content/raster/ImageFile.h"

namespace plimble::content {
namespace {

// Reads the size without decoding the whole picture. A missing file leaves the pair at its initial
// 0, 0, so a comparison with a real size fails.
std::pair<int, int> sizeOf(const std::string& path) {
    std::pair<int, int> size;
    gdk_pixbuf_get_file_info(built(path).c_str(), &size.first, &size.second);
    return size;
}

class ShippedArtTest : public testing::Test {
protected:
    static Bitmap loadAtSize(const std::string& path, int width, int height) {
        EXPECT_EQ(sizeOf(path), std::pair(width, height)) << path;
        // A large picture that is soft, or is shown at half its size, comes without a twin.
        if (std::max(width, height) < 380 || fs::exists(built(twinOf(path)))) {
            // With both sides below 380 the twin is compulsory, because a missing one measures 0,
            // 0: a picture of 300 by 200 needs a twin of 600 by 400. From 380 on, the size is
            // checked only if the twin exists.
            EXPECT_EQ(sizeOf(twinOf(path)), std::pair(2 * width, 2 * height)) << path;
        }
        return Bitmap::load(built(path));
    }

    void expectAPictureOfItsOwn(const Bitmap& sheet, const Box& box, const std::string& name) {
        // Must come before the crop, which relies on the box lying within the sheet. A failed
        // ASSERT leaves only this function, so the caller goes on to the next frame.
        ASSERT_TRUE(box.x + box.width <= sheet.width() && box.y + box.height <= sheet.height()) << name;
        const Bitmap frame = sheet.cropped(box);
        EXPECT_GT(frame.inkBounds(32).width, 0) << name << " is blank";

        const std::span<const std::byte> bytes = std::as_bytes(std::span(frame.pixels()));
        // The width is part of the key because pixels alone don't tell the shape: in one flat
        // colour, 2 by 8 and 4 by 4 have the same bytes.
        const Key key = Key().add(box.width).add({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        // When the key is taken, emplace() keeps the old entry and returns it, which gives the
        // message the name of the earlier frame.
        const auto [first, isNew] = seen_.emplace(key.hex(), name);
        EXPECT_TRUE(isNew) << name << " is a copy of " << first->second;
    }

    const nlohmann::json registry_ = readJson(built("res/assets.json"));
    std::map<std::string, std::string> seen_;
};

TEST_F(ShippedArtTest, EveryRowAndFrameIsAPictureOfItsOwnAtItsStatedSize) {
    ASSERT_FALSE(registry_["images"].empty());
    for (const nlohmann::json& row : registry_["images"]) {
        // Art drawn in units larger than it is shown in comes at fewer pixels to the unit, as its row says.
        const double density = row.size() > 7 ? row[7].get<double>() : 1.0;
        const auto pixels = [&](const nlohmann::json& units) {
            return static_cast<int>(std::lround(units.get<double>() * density));
        };
        const int width = pixels(row[2]), height = pixels(row[3]);
        // Row elements 5 and 6 are the sheet's size and 2 and 3 the frame's, in units. Whole
        // frames are counted first and then multiplied by the rounded frame size: 400 / 100 = 4
        // frames at a density of 0.5 make 4 * 50 = 200 pixels.
        const Bitmap sheet = loadAtSize(row[1], width * (row[5].get<int>() / row[2].get<int>()),
                                        height * (row[6].get<int>() / row[3].get<int>()));
        const int columns = sheet.width() / width;
        for (int i = 0; i < row[4]; ++i) {
            // Frames run left to right, then down. With 4 columns of 50 by 50, frame i = 6 starts
            // at x = 100, y = 50.
            expectAPictureOfItsOwn(sheet, {i % columns * width, i / columns * height, width, height},
                                   row[0].get<std::string>() + " " + std::to_string(i + 1));
        }
    }

    for (const nlohmann::json& packed : registry_["sheets"]) {
        const std::string path = packed["dir"].get<std::string>() + packed["name"].get<std::string>();
        const nlohmann::json table = readJson(built(path + ".json"));
        const Bitmap sheet = loadAtSize(path + ".png", table["sheetContentWidth"], table["sheetContentHeight"]);
        nlohmann::json names;
        for (const nlohmann::json& frame : table["frames"]) {
            names.push_back(frame["name"]);
            expectAPictureOfItsOwn(sheet, {frame["x"], frame["y"], frame["width"], frame["height"]}, frame["name"]);
        }
        // Compares the order as well as the names.
        EXPECT_EQ(names, packed["frames"]);
    }
}

TEST_F(ShippedArtTest, TheButtonsKeepTheNumbersAndSizesThatScreensCountOn) {
    const nlohmann::json frames = readJson(built("res/controls/buttons.json"))["frames"];
    ASSERT_EQ(frames.size(), 51U);
    const auto frame = [&](int number) {
        // Frame numbers start at 1 and the array at 0. A frame inserted earlier in the sheet
        // shifts the later numbers and breaks the checks below.
        const nlohmann::json& row = frames[number - 1];
        return std::tuple<std::string, int, int>(row["name"], row["width"], row["height"]);
    };
    EXPECT_EQ(frame(2), std::tuple("back", 80, 68));
    EXPECT_EQ(frame(3), std::tuple("buttonTemplate", 256, 84));
    EXPECT_EQ(frame(48), std::tuple("starFull", 64, 64));
}

}  // namespace
}  // namespace plimble::content
