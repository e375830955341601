/*
 * Checks the dot-joining pack: that its files agree with one another, and that the dots of a level
 * trace the outline of its hidden picture. Both tests load the levels size by size from the pack's
 * list; the second also loads the full picture and compares its ink with the polygon through the
 * dots. The list is read while the program starts, so the pack has to be built by then.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "Built.h"
#include "content/raster/Bitmap.h"

namespace plimble::content {
namespace {

using nlohmann::json;

const fs::path kPack = built("packs/zubodots");
// Sizes count from 1 with small first, so size - 1 is the index here and in the list of levels.
constexpr std::array kSizeFolders{"small", "medium", "large"};

struct Dot {
    double x = 0;
    double y = 0;
};

/// Where the picture's ink ends: ink with a side open to the outside.
std::vector<Dot> edgeOf(const Bitmap& picture) {
    // Places off the picture are not ink, so ink that runs up to the border has an edge there. The
    // rims of holes count as edge too.
    const auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && picture.alphaAt(x, y) > 127;
    };
    std::vector<Dot> edge;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (ink(x, y) && !(ink(x - 1, y) && ink(x + 1, y) && ink(x, y - 1) && ink(x, y + 1)))
                edge.push_back({x + 0.5, y + 0.5});
        }
    }
    return edge;
}

/// How much of the ink the polygon of the dots takes in, and how much of the polygon is not ink.
std::pair<double, double> coverAndSpill(const Bitmap& picture, const std::vector<Dot>& dots) {
    // Each row of pixels is cut with the polygon's sides, and a pixel is inside after an odd
    // number of crossings. For a square from 2, 1 to 6, 5, the row y = 2 has crossings at 2 and 6,
    // so the pixels 2 to 5 are inside.
    long ink = 0, inside = 0, both = 0;
    std::vector<double> crossings;
    for (int y = 0; y < picture.height(); ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < dots.size(); ++i) {
            const Dot& a = dots[i];
            const Dot& b = dots[(i + 1) % dots.size()];
            // A side counts if its ends lie on different sides of the row's middle. Using <= for
            // both ends keeps a corner at that very height from counting twice, and a level side
            // never counts, so b.y - a.y is not 0 here.
            if ((a.y <= cy) != (b.y <= cy)) crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::ranges::sort(crossings);
        std::size_t next = 0;
        bool in = false;
        for (int x = 0; x < picture.width(); ++x) {
            while (next < crossings.size() && crossings[next] < x + 0.5) {
                in = !in;
                ++next;
            }
            const bool isInk = picture.alphaAt(x, y) > 127;
            ink += isInk;
            inside += in;
            both += in && isInk;
        }
    }
    // Without any ink, or with nothing inside, this is 0 / 0 and so not a number, which fails the
    // comparisons in the test.
    return {static_cast<double>(both) / ink, static_cast<double>(inside - both) / inside};
}

/// Whether any two lines between the dots, the closing one included, cross.
bool linesCross(const std::vector<Dot>& dots) {
    // The sign tells on which side of the line from p to q the point r lies; 0 means on the line.
    const auto side = [](const Dot& p, const Dot& q, const Dot& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const std::size_t n = dots.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            // Lines that follow each other share a dot and are left out by i + 2; the closing line
            // ends at dot 0, so it also follows on to the first.
            if (i == 0 && j == n - 1) continue;
            const Dot &a = dots[i], &b = dots[(i + 1) % n], &c = dots[j], &d = dots[(j + 1) % n];
            // Two lines cross if each has the other's ends on opposite sides. An end that just
            // touches the other line gives 0 and does not count.
            if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0) return true;
        }
    }
    return false;
}

struct DotsLevel {
    std::string name;
    json record;
    std::vector<Dot> dots;
};

std::vector<DotsLevel> levelsOfSize(const json& data, int size) {
    std::vector<DotsLevel> levels;
    for (const json& entry : data["maze"][size - 1]) {
        // Takes off the last five characters, the length of the .json put back below; the bare
        // name also leads to the level's pictures.
        const std::string name = entry.get<std::string>().substr(0, entry.get<std::string>().size() - 5);
        DotsLevel& level = levels.emplace_back();
        level.name = name;
        level.record = readJson(kPack / "maze" / kSizeFolders[size - 1] / (name + ".json"));
        for (const json& dot : level.record["maze"]) level.dots.push_back({dot[0], dot[1]});
    }
    return levels;
}

// Set up before main() and from kPack, which therefore has to stand above it. Text that does not
// parse ends the program before any test runs.
const json kData = readJson(kPack / "levels.json");

TEST(Dots, EveryLevelIsWhereTheGameLooksForIt) {
    std::set<std::string> assets;
    for (const json& row : kData["assets"]) assets.insert(row[0].get<std::string>() + ".jpg");
    std::set<std::string> pictures;
    for (int size = 1; size <= 3; ++size) {
        const std::vector<DotsLevel> levels = levelsOfSize(kData, size);
        EXPECT_EQ(levels.size(), kData["num_levels_per_size"]) << size;
        for (const DotsLevel& level : levels) {
            SCOPED_TRACE(level.name);
            const json& record = level.record;
            ASSERT_GE(record["maze"].size(), 2u);
            ASSERT_LE(record["maze"].size(), 52u);
            // The third value of a dot is its number, from 1 without gaps.
            for (std::size_t i = 0; i < record["maze"].size(); ++i) EXPECT_EQ(record["maze"][i][2], i + 1);
            EXPECT_TRUE(assets.contains(record["bg"]["id"])) << record["bg"];
            // 512, 371 is the middle of the 1024 by 742 picture.
            EXPECT_EQ(record["player"],
                      json({{"id", level.name + ".png"}, {"isPreDefined", true}, {"x", 512}, {"y", 371}}));
            // The set spans all three sizes, so no picture may serve two levels.
            EXPECT_TRUE(pictures.insert(record["player"]["id"]).second);
            const Bitmap thumbnail = Bitmap::load(kPack / "player" / (level.name + "thumb.png"));
            EXPECT_EQ(json({thumbnail.width(), thumbnail.height()}), json({kData["thumbWidth"], kData["thumbHeight"]}));
            EXPECT_TRUE(fs::exists(kPack / "sound" / (record["displayName"].get<std::string>() + ".mp3")));
        }
    }
}

TEST(Dots, EveryLevelsDotsOutlineItsHiddenPicture) {
    constexpr double kOnTheEdge = 12;
    constexpr double kLeastCover = 0.78;
    constexpr double kMostSpill = 0.13;
    constexpr double kLeastGap = 44;
    std::size_t mostOfTheSizeBefore = 0;
    for (int size = 1; size <= 3; ++size) {
        std::size_t most = 0;
        for (const DotsLevel& level : levelsOfSize(kData, size)) {
            SCOPED_TRACE(level.name);
            const Bitmap picture = Bitmap::load(kPack / "player" / (level.name + ".png"));
            // Dots are compared with pixels one to one below, so another picture size would make
            // the measures meaningless.
            ASSERT_EQ(json({picture.width(), picture.height()}), json({1024, 742}));
            // "Few", "More" and "Lots": a larger size has more dots than any level of the one before.
            EXPECT_GT(level.dots.size(), mostOfTheSizeBefore);
            most = std::max(most, level.dots.size());

            const std::vector<Dot> edge = edgeOf(picture);
            double farthest = 0, nearestTwo = 1e9;
            for (std::size_t i = 0; i < level.dots.size(); ++i) {
                const Dot& dot = level.dots[i];
                // Starts far above any real distance, so a picture without an edge fails against
                // kOnTheEdge.
                double nearest = 1e9;
                for (const Dot& e : edge) nearest = std::min(nearest, std::hypot(e.x - dot.x, e.y - dot.y));
                farthest = std::max(farthest, nearest);
                // Looks at all pairs, since dots far apart in the order can still lie close
                // together.
                for (std::size_t j = i + 1; j < level.dots.size(); ++j)
                    nearestTwo = std::min(nearestTwo, std::hypot(level.dots[j].x - dot.x, level.dots[j].y - dot.y));
            }
            const auto [cover, spill] = coverAndSpill(picture, level.dots);
            EXPECT_LE(farthest, kOnTheEdge);
            EXPECT_GE(cover, kLeastCover);
            EXPECT_LE(spill, kMostSpill);
            EXPECT_GE(nearestTwo, kLeastGap);
            EXPECT_FALSE(linesCross(level.dots));
        }
        // Set after the whole size is done, so levels of one size are not held against each other.
        // If the fullest small level had 12 dots, each medium one would need at least 13.
        mostOfTheSizeBefore = most;
    }
}

}  // namespace
}  // namespace plimble::content
