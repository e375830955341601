/*
 * Checks the built picture packs against their own data and against one another. The file names
 * that a pack's levels.json implies are compared with the entries of its archive, and thumbnails
 * and daily pictures are compared to find repeats. For the built-in pack, a fixture loads
 * levels.json and hands out levels by type and images by id, and its tests measure parts against
 * their silhouettes. The last test cuts whole pictures into a grid and counts the pieces with too
 * little detail. The tests only read files, so the content has to be built before they run.
 */
#include <array>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <zip.h>

#include "Built.h"
#include "content/raster/Bitmap.h"
#include "content/raster/ImageFile.h"

namespace plimble::content {
namespace {

using nlohmann::json;

// Set during static initialisation, before any test runs, so built() must not rely on a global of
// another source file that may not be set up yet.
const fs::path kBuiltIn = built("res/packs/vorovavazo");

std::set<std::string> entriesOf(const fs::path& file) {
    // The archive is only read, so it is released with zip_discard, which writes nothing back. If
    // it can't be opened, the pointer is null, libzip reports -1 entries and the set stays empty,
    // which shows up as a mismatch in the test.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    std::set<std::string> names;
    for (int i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) names.insert(zip_get_name(archive.get(), i, 0));
    return names;
}

// Derives the expected entries from the data alone. Level pictures are numbered from 1 by
// position, so two levels give p1.jpg, p1t.jpg, p2.jpg and p2t.jpg. Only images get twins;
// levels.json and the sounds are listed once in either case. Because the result is a set, players
// who share a sound add one file.
std::set<std::string> filesNamedBy(const json& data, bool withTwins) {
    const std::string folder = fmt::format("packs/{}/", data["pack_name"].get<std::string>());
    std::set<std::string> files{folder + "levels.json"};
    const auto addImage = [&](const std::string& image) {
        files.insert(folder + image);
        if (withTwins) files.insert(twinOf(folder + image));
    };
    for (std::size_t level = 1; level <= data["levels"].size(); ++level) {
        addImage(fmt::format("levels/p{}.jpg", level));
        addImage(fmt::format("levels/p{}t.jpg", level));
    }
    for (const json& player : data["players"]) {
        addImage(fmt::format("players/{}.png", player["id"].get<std::string>()));
        files.insert(fmt::format("{}sound/{}.mp3", folder, player["sound"].get<std::string>()));
    }
    return files;
}

/// The colours of a coarse grid over a thumbnail: what a child sees at a glance.
std::vector<int> glanceAt(const fs::path& thumbnail) {
    const Bitmap small = Bitmap::load(thumbnail).halved().halved().halved();
    std::vector<int> channels;
    for (const std::uint32_t pixel : small.pixels()) {
        // Takes the three colour bytes and leaves out the alpha in the top byte, so each pixel
        // adds three numbers to the list.
        for (const int shift : {0, 8, 16}) channels.push_back(static_cast<int>(pixel >> shift & 0xff));
    }
    return channels;
}

// Both lists must have the same length and not be empty, since the first one's size drives the
// loop and the division. For example, 10, 20, 30 against 10, 50, 0 gives (0 + 30 + 30) / 3 = 20.
double meanDifference(const std::vector<int>& one, const std::vector<int>& other) {
    double sum = 0;
    for (std::size_t i = 0; i < one.size(); ++i) sum += std::abs(one[i] - other[i]);
    return sum / static_cast<double>(one.size());
}

TEST(Packs, EveryArchiveHoldsExactlyWhatItsDataNames) {
    const std::vector<fs::path> archives = filesUnder(built("mirror/data/packs"), ".zip");
    ASSERT_FALSE(archives.empty());
    for (const fs::path& archive : archives) {
        const std::string stem = archive.stem().string();
        // Cuts the stem at the "@", so "Farm@2x" and "Farm" lead to the same data file. Without an
        // "@", find() returns npos and substr() keeps the whole stem.
        const fs::path dataFile = built("packs/" + stem.substr(0, stem.find('@')) + "/levels.json");
        // The later archives of a pack in parts have no folder of their name; no picture pack comes in parts.
        if (!fs::exists(dataFile)) continue;
        const json data = readJson(dataFile);
        if (data["pack_type"] != "Puzzle") continue;
        EXPECT_EQ(entriesOf(archive), filesNamedBy(data, stem.ends_with("@2x"))) << archive;
    }
}

TEST(Packs, NoTwoPicturesOfAPackLookAlikeAndNoneIsInTwoPacks) {
    constexpr double kLeastDifference = 10;
    std::vector<fs::path> thumbnails = filesUnder(built("packs"), ".jpg");
    for (const fs::path& file : filesUnder(kBuiltIn, ".jpg")) thumbnails.push_back(file);
    // Keeps the thumbnails by the last letter of the stem: "p12t" stays, while "p12" and "p12t@2x"
    // go.
    std::erase_if(thumbnails, [](const fs::path& file) { return !file.stem().string().ends_with('t'); });
    ASSERT_GE(thumbnails.size(), 696 + 24);

    // Keyed by the glance itself, so emplace() refuses a thumbnail whose coarse colours equal an
    // earlier one in any pack. The looser test for mere likeness runs only against thumbnails of
    // the same folder.
    std::map<std::vector<int>, fs::path> seen;
    for (const fs::path& thumbnail : thumbnails) {
        const std::vector<int> glance = glanceAt(thumbnail);
        for (const auto& [earlier, file] : seen) {
            if (file.parent_path() != thumbnail.parent_path()) continue;
            EXPECT_GT(meanDifference(glance, earlier), kLeastDifference) << thumbnail << " and " << file;
        }
        EXPECT_TRUE(seen.emplace(glance, thumbnail).second) << thumbnail;
    }
}

TEST(Packs, EveryDayOfTheYearHasAPictureOfItsOwn) {
    std::set<std::size_t> pictures;
    for (int day = 1; day <= 365; ++day) {
        const fs::path folder = built(fmt::format("mirror/data/daily/day{}", day));
        const json record = readJson(folder / "day.json");
        const std::string image = record["image_name"].get<std::string>() + record["image_ext"].get<std::string>();
        // Compares hashes of the file contents, so two days fail when their files are the same
        // byte for byte, whatever their names.
        EXPECT_TRUE(pictures.insert(std::hash<std::string>()(readFile(folder / image))).second) << day;
        EXPECT_TRUE(fs::exists(folder / twinOf(image))) << day;
    }
}

class BuiltInPack : public testing::Test {
protected:
    /// Checks the image against its row on the way.
    Bitmap image(const std::string& id, const std::string& variant = {}) const {
        for (const json& row : data_["assets"]) {
            if (row[0] != id) continue;
            std::string path = row[1];
            // Puts the variant before the extension: "parts/cow.png" with "Mask" becomes
            // "parts/cowMask.png". The path is a copy, so the row is untouched, and the failure
            // message below names the variant. A variant is held to the same size as the plain
            // image.
            Bitmap bitmap = Bitmap::load(kBuiltIn / path.insert(path.rfind('.'), variant));
            EXPECT_EQ(json({bitmap.width(), bitmap.height()}), json({row[2], row[3]})) << path;
            return bitmap;
        }
        throw std::runtime_error("no row for " + id);
    }

    std::vector<json> levelsOfType(int type) const {
        std::vector<json> levels;
        std::set<int> zones;
        for (const json& level : data_["levels"]) {
            // A level without a "type" counts as type 0 and is passed over when type 1 or 2 is
            // asked for.
            if (level.value("type", 0) != type) continue;
            levels.push_back(level);
            zones.insert(level["zone"].get<int>());
        }
        // The set is sorted, so this demands that the type occurs in each of the zones 1 to 5 and
        // in no other.
        EXPECT_THAT(zones, testing::ElementsAre(1, 2, 3, 4, 5));
        return levels;
    }

    const json data_ = readJson(kBuiltIn / "levels.json");
};

TEST_F(BuiltInPack, PartsAreLargeEnoughForAFingerAndHaveTheirSilhouettes) {
    constexpr int kFinger = 80;
    for (const json& level : levelsOfType(1)) {
        for (const json& part : level["parts"]) {
            const Box ink = image(part[0]).inkBounds(128);
            // The longer side decides, so a thin part of 90 by 20 is large enough.
            EXPECT_GE(std::max(ink.width, ink.height), kFinger) << part;
            EXPECT_NEAR(image(part[0], "Mask").inkBounds(92).width, ink.width, 2) << part;
        }
    }
}

TEST_F(BuiltInPack, NamedPartsFillTheirSilhouetteWhereTheJigsawPutsThem) {
    constexpr double kBoardX = 632;
    constexpr double kBoardY = 371;
    for (const json& level : levelsOfType(2)) {
        const std::string name = level["name"];
        const Bitmap silhouette = image(name, "Mask");
        Bitmap assembled(silhouette.width(), silhouette.height());
        for (const json& part : level["parts"]) {
            const Bitmap piece = image(name + part[0].get<std::string>());
            // Turns a part's position into the piece's left and top edge, at two pixels to the
            // unit. At x = 300 the offset is 2 * 300 + 32 - 632 = 0, which centres the piece; at x
            // = 310 it lies 20 pixels further right. Vertically the centre is at y = 160.5. The
            // two board constants must change together with the positions in the data.
            assembled.draw(piece, 2 * part[1].get<double>() + 32 - kBoardX + (assembled.width() - piece.width()) / 2.0,
                           2 * part[2].get<double>() + 50 - kBoardY + (assembled.height() - piece.height()) / 2.0, 1);
        }

        int misfits = 0;
        for (int y = 0; y < silhouette.height(); ++y) {
            for (int x = 0; x < silhouette.width(); ++x) {
                // Counts gaps as well as overhang, since the difference is absolute. The margin
                // forgives soft edges: alphas of 255 and 140 are 115 apart and match, 255 and 0 do
                // not.
                if (std::abs(assembled.alphaAt(x, y) - silhouette.alphaAt(x, y)) > 128) ++misfits;
            }
        }
        EXPECT_EQ(misfits, 0) << name;
    }
}

/// The share of a cell's pixels that stand out from the rest of their row in it. Sky has almost none, however it is
/// shaded from top to bottom.
double shareOfDetail(const Bitmap& picture, const Box& cell) {
    constexpr int kStandsOut = 28;
    const auto channel = [&](int x, int y, int c) { return static_cast<int>(picture.at(x, y) >> (8 * c) & 0xff); };
    int detailed = 0;
    for (int y = cell.y; y < cell.y + cell.height; ++y) {
        // The means start afresh for each row. In a row of 100 pixels with ten at 200 and the rest
        // at 100, the mean is 110: the ten are 90 away and count, the others are 10 away and
        // don't.
        std::array<int, 3> means{};
        for (int c = 0; c < 3; ++c) {
            for (int x = cell.x; x < cell.x + cell.width; ++x) means[c] += channel(x, y, c);
            means[c] /= cell.width;
        }
        for (int x = cell.x; x < cell.x + cell.width; ++x) {
            const auto standsOut = [&](int c) { return std::abs(channel(x, y, c) - means[c]) > kStandsOut; };
            if (standsOut(0) || standsOut(1) || standsOut(2)) ++detailed;
        }
    }
    return static_cast<double>(detailed) / (cell.width * cell.height);
}

TEST(Packs, CutIntoThirtyPiecesHardlyAPieceIsBare) {
    constexpr int kCols = 6, kRows = 5;
    constexpr double kBare = 0.02;
    constexpr int kMostInAPicture = 7;
    constexpr double kMostInAPack = 0.06;

    std::map<fs::path, std::pair<int, int>> packs;  // bare pieces, and all of them
    std::vector<fs::path> pictures = filesUnder(built("packs"), ".jpg");
    for (const fs::path& file : filesUnder(kBuiltIn, ".jpg")) pictures.push_back(file);
    for (const fs::path& file : pictures) {
        const std::string stem = file.stem().string();
        const bool isLevel = file.parent_path().filename() == "levels";
        if (!isLevel || stem.ends_with('t') || stem.find('@') != std::string::npos) continue;
        // Spot the difference shows its pictures whole.
        if (readJson(file.parent_path().parent_path() / "levels.json")["pack_type"] != "Puzzle") continue;
        const Bitmap picture = Bitmap::load(file);
        // Integer division drops the remainder, so a picture 1024 wide gives cells of 170 and its
        // last 4 columns are not examined.
        const int width = picture.width() / kCols, height = picture.height() / kRows;
        int bare = 0;
        for (int row = 0; row < kRows; ++row) {
            for (int col = 0; col < kCols; ++col)
                bare += shareOfDetail(picture, {col * width, row * height, width, height}) < kBare;
        }
        EXPECT_LE(bare, kMostInAPicture) << file;
        // The first picture of a folder creates its entry with both counts at zero. Adding up over
        // the folder allows one picture several bare pieces while the pack stays strict: with 40
        // pictures, 1200 pieces, at most 71 may be bare.
        auto& [packBare, packAll] = packs[file.parent_path()];
        packBare += bare;
        packAll += kCols * kRows;
    }
    // Stops the test when folders were missed or added, as the loop below would pass unnoticed
    // with no packs at all.
    ASSERT_EQ(packs.size(), 20u);
    for (const auto& [pack, counts] : packs)
        EXPECT_LT(static_cast<double>(counts.first) / counts.second, kMostInAPack) << pack;
}

}  // namespace
}  // namespace plimble::content
