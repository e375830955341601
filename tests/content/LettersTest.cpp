/*
 * Checks the data for tracing letters and digits: their records, their images and the registry
 * that lists the images. Checkpoints and demonstration paths are in units about the centre of an
 * image, and `LetterImage` converts between these and pixels, so that points can be compared with
 * the ink. The last tests go further and simulate a finger that follows each path, and compare
 * each stroke image with its letter pixel by pixel. The tests share three tables that are loaded
 * once and only read.
 */
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "Built.h"
#include "content/boards/Outline.h"
#include "content/raster/Bitmap.h"

namespace plimble::content {
namespace {

using nlohmann::json;

// Keyed by the letter itself, so "a" and "A" are separate records. Here "dots" holds the
// checkpoints of each stroke.
const json kLetters = readJson(built("res/trace/letters.json"));
// Has the same keys as `kLetters`, but "dots" holds the closely spaced points of the demonstration
// path, not the checkpoints. "strokes" names one image for each stroke.
const json kDemos = readJson(built("res/trace/strokes.json"));
// Digits have checkpoints but no demonstration paths, so the tests of paths and stroke images
// leave them out.
const json kDigits = readJson(built("res/trace/numberDef.json"));

// Ties the size in a record to the size of its image: 321 units are 321 / 0.6 = 535 pixels.
constexpr double kUnitsPerPixel = 0.6;
/// As far as the ink of a stroke or a dot goes from its centre line.
constexpr double kInkRadius = 31;

using Points = std::vector<Point>;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

Points pointsOf(const json& list) {
    Points points;
    for (const json& p : list) points.push_back({p.at("x").get<double>(), p.at("y").get<double>()});
    return points;
}

// Works for all three tables, since each keeps its points under "dots", one list for each stroke.
std::vector<Points> strokesOf(const json& record) {
    std::vector<Points> strokes;
    for (const json& stroke : record.at("dots")) strokes.push_back(pointsOf(stroke));
    return strokes;
}

/// Checkpoints as numbers to compare exactly, and to show when they differ.
std::vector<std::vector<std::pair<double, double>>> exactly(const std::vector<Points>& strokes) {
    std::vector<std::vector<std::pair<double, double>>> numbers;
    for (const Points& stroke : strokes) {
        numbers.emplace_back();
        for (const Point& p : stroke) numbers.back().emplace_back(p.x, p.y);
    }
    return numbers;
}

std::vector<std::string> allLetters() {
    std::vector<std::string> keys;
    for (char c = 'a'; c <= 'z'; ++c) keys.emplace_back(1, c);
    for (char c = 'A'; c <= 'Z'; ++c) keys.emplace_back(1, c);
    return keys;
}

/// The distance from a point to a polyline, or to its only point.
double distanceToLine(Point p, const Points& line) {
    // Starting from the first point makes a line of one point work, as the loop is then skipped.
    // An empty line isn't allowed.
    double best = distance(p, line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Point a = line[i - 1], b = line[i];
        const double dx = b.x - a.x, dy = b.y - a.y, squared = dx * dx + dy * dy;
        // How far along the segment the nearest point lies, held between its ends. For a segment
        // from (0, 0) to (10, 0), the point (5, 3) gives 0.5 and a distance of 3, while (14, 3)
        // gives 1.4, is held to 1 and is 5 away. Two equal points would divide by zero, hence the
        // 0.
        const double t = squared == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0);
        best = std::min(best, distance(p, {a.x + dx * t, a.y + dy * t}));
    }
    return best;
}

/// A letter's image, read with its units about its centre.
struct LetterImage {
    Bitmap pixels;
    double width, height;

    LetterImage(const std::string& path, const json& record)
        : pixels(Bitmap::load(built(path))), width(record.at("width")), height(record.at("height")) {}

    // The origin is the middle of the image and y grows downwards. In an image of 535 by 563
    // pixels, (72.65625, -105.46875) falls in pixel (388, 105).
    Point pixelAt(Point p) const {
        return {pixels.width() / 2.0 + p.x / kUnitsPerPixel, pixels.height() / 2.0 + p.y / kUnitsPerPixel};
    }
    // The way back from a pixel to units. The added 0.5 takes the middle of the pixel: column 267
    // of 535 is exactly 0.
    Point unitsAt(int x, int y) const {
        return {(x + 0.5 - pixels.width() / 2.0) * kUnitsPerPixel, (y + 0.5 - pixels.height() / 2.0) * kUnitsPerPixel};
    }
    int alphaAt(Point p) const {
        const Point at = pixelAt(p);
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        // A point beyond the image counts as having no ink, so a misplaced checkpoint fails its
        // test instead of reading outside the pixels.
        if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height()) return 0;
        return pixels.alphaAt(x, y);
    }
};

// Pins the records of four letters and two demonstrations to fixed values, so that a change to the
// other letters can't alter these unnoticed.
TEST(LettersTest, TheGivenRecordsAreKeptExactly) {
    struct Given {
        std::string key, file;
        double width, height;
        std::vector<Points> dots;
    };
    const std::vector<Given> given{
        {"a",
         "lower/a.png",
         321,
         337.8,
         {{{72.65625, -105.46875},
           {-44.53125, -124.21875},
           {-119.53125, -51.5625},
           {-103.125, 60.9375},
           {-14.0625, 119.53125},
           {84.375, 82.03125},
           {121.875, -121.875},
           {119.53125, -11.71875},
           {124.21875, 121.875}}}},
        {"A",
         "upper/a.png",
         563.4,
         624,
         {{{-4.6875, -248.4375},
           {-63.28125, -124.21875},
           {-117.1875, -2.34375},
           {-175.78125, 119.53125},
           {-239.0625, 255.46875}},
          {{-4.6875, -248.4375}, {58.59375, -131.25}, {110.15625, -7.03125}, {164.0625, 112.5}, {232.03125, 260.15625}},
          {{-145.3125, 76}, {-9.375, 76}, {126.5625, 76}}}},
        {"b",
         "lower/b.png",
         306.6,
         550.8,
         {{{-119.875, -234.375},
           {-119.875, -114.84375},
           {-119.875, 0},
           {-119.875, 119.53125},
           {-119.875, 229.6875},
           {-63.28125, 9.375},
           {39.84375, -2.34375},
           {110.15625, 70.3125},
           {93.75, 185.15625},
           {-14.0625, 227.34375},
           {-89.0625, 182.8125}}}},
        {"B",
         "upper/b.png",
         331.8,
         624,
         {{{-105.46875, -260.15625},
           {-105.46875, -128.90625},
           {-105.46875, -4.6875},
           {-105.46875, 133.59375},
           {-105.46875, 255.46875}},
          {{-105.46875, -260.15625},
           {28.125, -248.4375},
           {112.5, -140.625},
           {58.59375, -30.46875},
           {-66.25, -7.03125},
           {56.25, 25.78125},
           {112.5, 138.28125},
           {39.84375, 243.75},
           {-105.46875, 255.46875}}}},
    };
    for (const Given& letter : given) {
        const json& record = kLetters.at(letter.key);
        EXPECT_EQ(record.at("file"), letter.file) << letter.key;
        // The name is the small letter for capitals too; the folder in "file" tells the two apart.
        EXPECT_EQ(record.at("name"), std::string(1, static_cast<char>(std::tolower(letter.key[0])))) << letter.key;
        EXPECT_DOUBLE_EQ(record.at("width").get<double>(), letter.width) << letter.key;
        EXPECT_DOUBLE_EQ(record.at("height").get<double>(), letter.height) << letter.key;
        EXPECT_EQ(record.at("offset").get<double>(), 0) << letter.key;
        // Coordinates must be equal to the last bit, whereas the sizes above may differ by a
        // rounding error.
        EXPECT_EQ(exactly(strokesOf(record)), exactly(letter.dots)) << letter.key;
    }
    // The demonstrations that are given by their size and stroke image.
    for (const auto& [key, width, height] : {std::tuple("c", 330.6, 359.4), std::tuple("a", 321.0, 337.8)}) {
        const json& demo = kDemos.at(key);
        EXPECT_EQ(demo.at("file"), std::string("lower/") + key + ".png");
        EXPECT_DOUBLE_EQ(demo.at("width").get<double>(), width) << key;
        EXPECT_DOUBLE_EQ(demo.at("height").get<double>(), height) << key;
        // Compares the whole list, so these letters have a single stroke and its entry has no
        // other field. For "c" the file is "lower/stroke1c.png".
        EXPECT_EQ(demo.at("strokes"), json::parse(std::string(R"([{"file":"lower/stroke1)") + key + R"(.png"}])"));
    }
}

TEST(LettersTest, TheDigitsKeepTheirGivenCheckpoints) {
    // The position in the list is the digit. Digits 4 and 5 have two strokes, and the strokes of 0
    // and 8 end on the point where they start.
    const std::vector<std::vector<Points>> given{
        {{{-4, -144}, {-66, -92}, {-76, -8}, {-62, 74}, {-6, 112}, {54, 70}, {64, -16}, {50, -106}, {-4, -144}}},
        {{{0, -148}, {0, -62}, {0, 24}, {0, 110}}},
        {{{-74, -88}, {-30, -142}, {42, -132}, {68, -60}, {24, 10}, {-32, 68}, {-84, 118}, {4, 118}, {80, 116}}},
        {{{-62, -112}, {6, -142}, {58, -88}, {-2, -30}, {62, 20}, {40, 106}, {-42, 112}, {-76, 62}}},
        {{{36, -136}, {-10, -78}, {-60, -12}, {-90, 50}, {-2, 52}, {76, 50}},
         {{43, -140}, {43, -48}, {43, 30}, {43, 120}}},
        {{{-28, -139}, {-56, -24}, {26, -30}, {62, 62}, {-10, 118}, {-76, 78}}, {{-28, -139}, {68, -139}}},
        {{{14, -136}, {-22, -64}, {-62, 12}, {-54, 96}, {26, 110}, {56, 30}, {-8, -14}}},
        {{{-84, -140}, {-2, -140}, {70, -138}, {26, -50}, {-13, 28}, {-52, 112}}},
        {{{0, -140},
          {-66, -90},
          {-2, -20},
          {64, 22},
          {44, 104},
          {-52, 100},
          {-72, 14},
          {-2, -24},
          {58, -92},
          {0, -140}}},
        {{{62, -88}, {-6, -140}, {-70, -76}, {-10, -12}, {64, -68}, {24, 16}, {-24, 112}}},
    };
    ASSERT_EQ(kDigits.size(), 10U);
    for (int d = 0; d < 10; ++d) {
        const std::string key = std::to_string(d);
        const json& record = kDigits.at(key);
        EXPECT_EQ(record.at("file"), "numbers/" + key + ".png");
        EXPECT_EQ(record.at("name"), key);
        EXPECT_EQ(record.at("audio"), "nm" + key);
        EXPECT_EQ(record.at("width").get<double>(), 340);
        EXPECT_EQ(record.at("height").get<double>(), 476);
        EXPECT_EQ(exactly(strokesOf(record)), exactly(given[d])) << key;
    }
}

TEST(LettersTest, EveryLetterHasBothRecordsAndItsImagesInTheRegistry) {
    ASSERT_EQ(kLetters.size(), 52U);
    ASSERT_EQ(kDemos.size(), 52U);
    std::map<std::string, json> rows;
    const json registry = readJson(built("res/assets.json"));
    // Indexed by the first field of a row, the id. If an id occurred twice, the later row would
    // replace the earlier one.
    for (const json& row : registry.at("images")) rows[row[0].get<std::string>()] = row;
    const auto expectRegistered = [&](const std::string& id, const std::string& path, const json& record) {
        // Inside the lambda a failed assertion leaves only this call, so the remaining images are
        // still checked. It also keeps the lookup below from inserting an empty row.
        ASSERT_TRUE(rows.contains(id)) << id;
        const json& row = rows[id];
        EXPECT_EQ(row[1], path) << id;
        EXPECT_DOUBLE_EQ(row[2].get<double>(), record.at("width").get<double>()) << id;
        EXPECT_DOUBLE_EQ(row[3].get<double>(), record.at("height").get<double>()) << id;
        const Bitmap image = Bitmap::load(built(path));
        // Rounded, because dividing by 0.6 may give a value just below the whole number, which
        // plain truncation would make one pixel too small.
        EXPECT_EQ(image.width(), std::lround(record.at("width").get<double>() / kUnitsPerPixel)) << id;
        EXPECT_EQ(image.height(), std::lround(record.at("height").get<double>() / kUnitsPerPixel)) << id;
    };
    for (const std::string& key : allLetters()) {
        const std::string small(1, static_cast<char>(std::tolower(key[0])));
        const std::string folder = std::isupper(key[0]) ? "upper/" : "lower/";
        const json& letter = kLetters.at(key);
        const json& demo = kDemos.at(key);
        EXPECT_EQ(letter.at("file"), folder + small + ".png") << key;
        EXPECT_EQ(letter.at("name"), small) << key;
        for (const char* field : {"file", "name", "width", "height"})
            EXPECT_EQ(demo.at(field), letter.at(field)) << key;
        // Other tests use one stroke index for checkpoints, paths and images without a check, so
        // they rely on these counts being equal.
        ASSERT_EQ(demo.at("strokes").size(), letter.at("dots").size()) << key;
        ASSERT_EQ(demo.at("dots").size(), letter.at("dots").size()) << key;
        expectRegistered(letter.at("file"), "res/words/" + letter.at("file").get<std::string>(), letter);
        for (std::size_t s = 0; s < demo.at("strokes").size(); ++s) {
            const std::string file = demo.at("strokes")[s].at("file");
            EXPECT_EQ(file, folder + "stroke" + std::to_string(s + 1) + small + ".png") << key;
            // The id and the path differ by more than a prefix for strokes: "lower/stroke1a.png"
            // lies in "res/words/strokes/lower/". A stroke image is registered at the full size of
            // its letter.
            expectRegistered(file, "res/words/strokes/" + file, letter);
        }
    }
    for (const auto& [key, record] : kDigits.items()) {
        // The images of digits must exist as files but must not be registered under their file
        // name.
        EXPECT_FALSE(rows.contains(record.at("file").get<std::string>())) << key;
        EXPECT_TRUE(fs::exists(built("res/words/" + record.at("file").get<std::string>()))) << key;
    }
}

TEST(LettersTest, SmallLettersSitOnOneBaselineAndOnlyDescendersHaveAnOffset) {
    const std::string descenders = "gjpqy";
    for (char c = 'a'; c <= 'z'; ++c) {
        const json& record = kLetters.at(std::string(1, c));
        const double offset = record.at("offset");
        const LetterImage image(std::string("res/words/lower/") + c + ".png", record);
        // The lowest ink above the foot of the image, in units: the baseline's pen edge, or the descender's.
        int lowest = 0;
        for (int y = 0; y < image.pixels.height(); ++y) {
            for (int x = 0; x < image.pixels.width(); ++x) {
                // Rows are read from top to bottom, so the last hit is the lowest row with ink.
                // Without any ink it stays 0, and the distance to the foot becomes too large to
                // pass.
                if (image.pixels.alphaAt(x, y) > 127) lowest = y;
            }
        }
        // In an image 563 pixels high with its lowest ink in row 529, there are 33 rows below,
        // which make 19.8 units.
        const double footToInk = (image.pixels.height() - 1 - lowest) * kUnitsPerPixel;
        if (descenders.find(c) == std::string::npos) {
            EXPECT_EQ(offset, 0) << c;
            EXPECT_NEAR(footToInk, 20, 6) << c;
        } else {
            EXPECT_GT(offset, 150) << c;
            // The tail of a descender ends as far above the foot as the other letters do, so the
            // image alone doesn't show where the baseline is; the offset has to.
            EXPECT_NEAR(footToInk, 20, 6) << c;
        }
    }
}

TEST(LettersTest, CheckpointsAndPathsAreSpacedForAFinger) {
    for (const std::string& key : allLetters()) {
        // The given records hold a gap or two a little under 90.
        const bool given = key == "a" || key == "A" || key == "b" || key == "B";
        const std::vector<Points> dots = strokesOf(kLetters.at(key));
        const std::vector<Points> paths = strokesOf(kDemos.at(key));
        for (std::size_t s = 0; s < dots.size(); ++s) {
            EXPECT_LE(dots[s].size(), 21U) << key;
            for (std::size_t k = 1; k < dots[s].size(); ++k) {
                const double gap = distance(dots[s][k - 1], dots[s][k]);
                // The gaps are in units, before any scaling. The upper limit keeps the next
                // checkpoint within sight of the last one, and the lower one keeps them apart.
                EXPECT_TRUE(gap >= (given ? 80 : 90) && gap <= 230)
                    << key << " stroke " << s + 1 << " dot " << k + 1 << ": " << gap;
            }
            for (std::size_t k = 1; k < paths[s].size(); ++k) {
                const double gap = distance(paths[s][k - 1], paths[s][k]);
                EXPECT_TRUE(gap >= 20 && gap <= 40) << key << " stroke " << s + 1 << " point " << k + 1 << ": " << gap;
            }
            // The path must begin on the first checkpoint exactly, because the simulated finger
            // starts at the first path point and counts checkpoint 0 as reached.
            EXPECT_EQ(distance(paths[s].front(), dots[s].front()), 0) << key << " stroke " << s + 1;
        }
    }
}

TEST(LettersTest, EveryCheckpointAndPathPointLiesOnTheInk) {
    const auto expectOnInk = [](const LetterImage& image, const std::vector<Points>& strokes, const std::string& what) {
        for (std::size_t s = 0; s < strokes.size(); ++s) {
            for (std::size_t k = 0; k < strokes[s].size(); ++k) {
                // Asks for nearly full alpha, so a point on the soft edge of a stroke fails as
                // well as one beside it.
                EXPECT_GE(image.alphaAt(strokes[s][k]), 250) << what << " stroke " << s + 1 << " point " << k + 1;
            }
        }
    };
    for (const std::string& key : allLetters()) {
        const json& record = kLetters.at(key);
        const LetterImage image("res/words/" + record.at("file").get<std::string>(), record);
        expectOnInk(image, strokesOf(record), key + " checkpoint");
        expectOnInk(image, strokesOf(kDemos.at(key)), key + " path");
    }
    for (const auto& [key, record] : kDigits.items()) {
        const LetterImage image("res/words/" + record.at("file").get<std::string>(), record);
        expectOnInk(image, strokesOf(record), key + " checkpoint");
    }
}

/// Follows a stroke's demonstration path with a finger, by the trace object's rules at one scale: it starts on the
/// start marker, reaches each checkpoint within the width of the one before (70 for the start marker, 60 for a dot,
/// 0.3 of that for the last), strays once it is 2.6 segment lengths, or 2.6 dot widths if that is more, from either
/// end of its segment, and only moves that go more than a quarter of the ink's width count. Returns the checkpoint
/// it strayed at, if it did.
std::optional<std::size_t> strayOf(const Points& dots, const Points& path, double scale, double inkWidth) {
    // There must be at least one checkpoint, or this wraps round to a huge number.
    const std::size_t last = dots.size() - 1;
    // The checkpoint reached last, counted from 0. It only moves forward, by at most one for each
    // step of the finger.
    std::size_t k = 0;
    Point painted = path.front();
    const auto scaled = [&](Point p) { return Point{p.x * scale, p.y * scale}; };
    const auto widthOf = [&](std::size_t at) { return at == 0 ? 70.0 : 60.0; };
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Cuts each stretch of the path into 20 small moves. With path points 20 to 40 units
        // apart, a move is 1 to 2 units before scaling, so the finger can't jump over a
        // checkpoint.
        for (int step = 1; step <= 20; ++step) {
            const Point finger = scaled({path[i - 1].x + (path[i].x - path[i - 1].x) * step / 20,
                                         path[i - 1].y + (path[i].y - path[i - 1].y) * step / 20});
            // At the last checkpoint, `next` is the same point as `cur`, so both distances below
            // are measured from it.
            const Point cur = scaled(dots[k]), next = scaled(dots[std::min(k + 1, last)]);
            // At least 60, however small the letter is drawn. Checkpoints 100 units apart are 36
            // apart at scale 0.36, so the limit is 2.6 * 60 = 156; at scale 1 it is 2.6 * 100 =
            // 260.
            const double segment = std::max(k == last ? widthOf(k) : distance(cur, next), 60.0);
            if (std::max(distance(finger, cur), distance(finger, next)) >= 2.6 * segment) return k;
            // Comes after the check for straying, so that even an uncounted move can stray.
            // `painted` stays where it was, and small moves add up until they count: at scale 0.36
            // with ink 56 wide, beyond 5.04.
            if (distance(finger, painted) <= inkWidth * scale / 4) continue;
            painted = finger;
            // The last checkpoint is met twice. Coming within 60 of it, or 70 from the start
            // marker, makes it the current one; the stroke is complete only within 0.3 of its own
            // width, 18 for a dot.
            if (distance(finger, next) < widthOf(k) * (k == last ? 0.3 : 1)) {
                if (k == last) return std::nullopt;
                ++k;
            }
        }
    }
    // The path has run out. At the last checkpoint that counts as complete; anywhere earlier, `k`
    // tells how far the finger got.
    return k == last ? std::nullopt : std::optional(k);
}

TEST(LettersTest, FollowingTheLineCompletesEveryStroke) {
    // Capitals are traced in their lesson; small letters in theirs and in words of three to six letters and more.
    const std::vector<std::pair<double, double>> capitals{{0.8, 70}};
    // Pairs of scale and ink width. Small scales are the strict ones for the spacing, as the reach
    // of a checkpoint stays the same while the letter shrinks around it.
    const std::vector<std::pair<double, double>> smalls{{0.36, 56}, {0.46, 56}, {0.55, 56}, {0.7, 56}, {1, 60}};
    for (const std::string& key : allLetters()) {
        const std::vector<Points> dots = strokesOf(kLetters.at(key));
        const std::vector<Points> paths = strokesOf(kDemos.at(key));
        for (std::size_t s = 0; s < dots.size(); ++s) {
            // The path passes each checkpoint closely, in order.
            std::size_t from = 0;
            for (std::size_t k = 0; k < dots[s].size(); ++k) {
                const auto near = [&](std::size_t i) {
                    // Measures to the stretch from path point i to the next, not to the points
                    // alone, since a checkpoint may lie between two of them. For the last point
                    // both ends are the same.
                    return distanceToLine(dots[s][k], {paths[s][i], paths[s][std::min(i + 1, paths[s].size() - 1)]}) <
                           6;
                };
                while (from < paths[s].size() && !near(from)) ++from;
                EXPECT_LT(from, paths[s].size()) << key << " stroke " << s + 1 << " misses checkpoint " << k + 1;
            }
            for (const auto& [scale, ink] : std::isupper(key[0]) ? capitals : smalls) {
                const auto stray = strayOf(dots[s], paths[s], scale, ink);
                // The message reads `stray` only when the check fails, and then it has a value.
                EXPECT_FALSE(stray) << key << " stroke " << s + 1 << " at scale " << scale
                                    << " strays after checkpoint " << *stray + 1;
            }
        }
    }
}

TEST(LettersTest, AStrokeImageDiffersFromItsLetterAlongThatStrokeOnly) {
    for (const std::string& key : allLetters()) {
        const json& demo = kDemos.at(key);
        const LetterImage letter("res/words/" + demo.at("file").get<std::string>(), demo);
        const std::vector<Points> paths = strokesOf(demo);
        for (std::size_t s = 0; s < paths.size(); ++s) {
            const LetterImage marked("res/words/strokes/" + demo.at("strokes")[s].at("file").get<std::string>(), demo);
            // The loop below reads both images at the same coordinates, so unequal sizes must end
            // the test first.
            ASSERT_EQ(marked.pixels.width(), letter.pixels.width());
            ASSERT_EQ(marked.pixels.height(), letter.pixels.height());
            // The 3 units beyond the ink, 5 pixels, leave room for soft edges and for a path that
            // is slightly off the centre line.
            const double reach = kInkRadius + 3;
            int strays = 0;
            std::vector<bool> touched(paths[s].size());
            for (int y = 0; y < letter.pixels.height(); ++y) {
                for (int x = 0; x < letter.pixels.width(); ++x) {
                    // Only pixels that the stroke image changes are of interest. Each must lie
                    // near the path, and it marks the path points close to it as touched.
                    if (letter.pixels.at(x, y) == marked.pixels.at(x, y)) continue;
                    const Point at = letter.unitsAt(x, y);
                    if (distanceToLine(at, paths[s]) > reach) ++strays;
                    for (std::size_t i = 0; i < paths[s].size(); ++i)
                        touched[i] = touched[i] || distance(at, paths[s][i]) < 4;
                }
            }
            EXPECT_EQ(strays, 0) << key << " stroke " << s + 1;
            // The other half of the proof: a stroke image that equals its letter has no strays,
            // but it leaves every path point untouched and fails here.
            EXPECT_EQ(std::ranges::count(touched, false), 0)
                << key << " stroke " << s + 1 << " is not marked all along";
        }
    }
}

}  // namespace
}  // namespace plimble::content
