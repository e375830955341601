/*
 * Turns a text list of levels into a pack of dot-to-dot pictures. The list is read and checked
 * first, then the backgrounds are planned and dealt out to the levels, and each level becomes a
 * job of its own. That job draws the hidden picture, traces its outline, picks as few dots as draw
 * it well enough and writes the pictures, the dot record and a proof. One further job speaks the
 * titles, and levels.json ties the level files to their sizes. A level's background has to be set
 * before its job is made, since the job keeps a copy of the level.
 */
#include "content/boards/DotsPack.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/boards/Outline.h"
#include "content/boards/PackPictures.h"
#include "content/packs/Archive.h"
#include "content/raster/ImageFile.h"
#include "content/sound/Speech.h"
#include "content/sound/Statement.h"
#include "content/svg/ArtFile.h"

namespace plimble::content {

namespace {

using nlohmann::json;

constexpr const char* kName = "zubodots";
constexpr const char* kFolder = "packs/zubodots/";
constexpr int kPackVersion = 2;
constexpr int kSizes = 3;
/// In the game's letter mode the dots read A to Z, then a to z.
constexpr int kMostDots = 52;
// Indexed by size - 1, as the list counts its sizes from 1: size 3 lies in "large".
constexpr std::array<const char*, kSizes> kSizeFolders{"small", "medium", "large"};

/// The picture covers the design space, as the game draws it, and leaves the corner of the back button clear.
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 742;
constexpr double kPictureX = 532;
constexpr double kPictureY = 392;
constexpr double kPictureSize = 640;

constexpr int kThumbWidth = 180;
constexpr int kThumbHeight = 160;
constexpr double kThumbInk = 136;

/// Whiskers and gaps narrower than this many units leave the outline alone.
constexpr int kSmoothing = 5;
/// Dots nearer than this would hide each other's numbers.
constexpr double kLeastGap = 46;
/// How far the outline may stray from the lines between the dots on average, for each size: few dots draw a picture
/// roughly.
constexpr std::array<double, kSizes> kStray{7, 3.5, 2};
/// Dots that stray less than this many times as far as the most of them do already draw the picture as well.
constexpr double kNoBetter = 1.25;

// Proofs are drawn at one over this scale, so 1024 by 742 becomes 512 by 371 pixels.
constexpr int kProofScale = 2;

// One level line of the list, together with the size and dot limits in force where it stands.
// readLevels leaves `background` empty and planDotsPack fills it in. The fields are set by
// position there, so their order matters.
struct DotsLevel {
    std::string source;
    std::string name;
    std::string clip;
    std::string title;
    int size = 0;
    int leastDots = 0;
    int mostDots = 0;
    std::string background;  ///< its asset id
};

// The levels in the order of the list, and the one count that holds for all sizes.
struct DotsSource {
    std::vector<DotsLevel> levels;
    int levelsPerSize = 0;
};

// A "size" line sets the size and the dot limits for the level lines after it, up to the next such
// line. The lambda therefore keeps them in the variables outside it.
DotsSource readLevels(const Plan& plan, const fs::path& file) {
    DotsSource source;
    // One element more than there are sizes, so that a size from 1 to 3 is an index as it stands.
    // Element 0 stays at zero.
    std::array<int, kSizes + 1> counts{};
    int size = 0, least = 0, most = 0;
    const std::string name = plan.nameOf(file);
    readStatements({name, readFile(file)}, [&](const Statement& line) {
        if (line.keyword == "size") {
            size = static_cast<int>(parseNumber(line.word(0, "size"), 1, kSizes));
            // Two dots is the least a size may ask for, and the upper limit may not lie below the
            // lower one.
            least = static_cast<int>(parseNumber(line.word(1, "least dots"), 2, kMostDots));
            most = static_cast<int>(parseNumber(line.word(2, "most dots"), least, kMostDots));
            return;
        }
        if (size == 0) throw std::runtime_error("a level comes before any size");
        // The first word after the keyword is the clip art, and the rest make up the title: "cat
        // tabby big cat" is level "cat", drawn from "tabby" and spoken as "big cat".
        const std::string title = fmt::to_string(fmt::join(line.wordsFrom(1), " "));
        if (title.empty()) throw std::runtime_error("the level has no name to be spoken");
        // Both name files of the pack.
        const auto isPlain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-'; };
        if (!std::ranges::all_of(line.keyword + title, isPlain)) {
            throw std::runtime_error("a level's names hold only letters, digits, spaces and hyphens");
        }
        source.levels.push_back({fmt::format("{}, {}", name, line.keyword), line.keyword, line.word(0, "clip art"),
                                 title, size, least, most});
        ++counts[size];
    });
    source.levelsPerSize = counts[1];
    // levels.json has a single number of levels for all sizes, so counts of 4, 4 and 3 are
    // refused, as is a list whose first size has none.
    if (source.levelsPerSize == 0 || counts[2] != counts[1] || counts[3] != counts[1]) {
        throw Error(name, "every size needs as many levels as the others");
    }
    return source;
}

std::string clipAt(const std::string& clip, double x, double y, double size) {
    return fmt::format(R"(<clip name="{}" x="{}" y="{}" size="{}" fit="1"/>)", clip, x, y, size);
}

/// The background's picture, cut to the thumbnail's shape from its middle, with the hidden picture over it.
Drawing thumbnailOf(const DotsLevel& level, const Drawing& background) {
    // Scaled to fill the height, then shifted so that both sides lose the same. A background of
    // 1024 by 742 becomes about 220.8 wide, `left` is about -20.4, and that much is cut off at
    // each side.
    const double scale = static_cast<double>(kThumbHeight) / background.height;
    const double left = (kThumbWidth - background.width * scale) / 2;
    return {kThumbWidth, kThumbHeight,
            fmt::format(R"~(<g transform="translate({} 0) scale({})">{}</g>{})~", left, scale, background.svg,
                        clipAt(level.clip, kThumbWidth / 2.0, kThumbHeight / 2.0, kThumbInk))};
}

/// The picture faintly, and over it the lines and numbered dots as the child will join them.
Drawing proofOf(const DotsLevel& level, const std::vector<Point>& dots) {
    std::string lines, marks;
    // The path starts with a move and goes on with lines, and the Z added below joins the last dot
    // to the first. Numbers count from 1, as in the level's record.
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const Point& dot = dots[i];
        lines += fmt::format("{}{} {}", i == 0 ? "M" : "L", dot.x, dot.y);
        marks += fmt::format(R"(<circle cx="{}" cy="{}" r="17" fill="#2f7fe0" stroke="#fff" stroke-width="3"/>)"
                             R"(<text x="{}" y="{}" font-family="Rubik" font-weight="700" font-size="22" fill="#fff" )"
                             R"(text-anchor="middle">{}</text>)",
                             dot.x, dot.y, dot.x, dot.y + 8, i + 1);
    }
    return {kDesignWidth, kDesignHeight,
            fmt::format(R"(<rect width="{}" height="{}" fill="#fffdf6"/><g opacity=".35">{}</g>)"
                        R"(<path d="{}Z" fill="none" stroke="#e8402f" stroke-width="5" stroke-linejoin="round"/>{})"
                        R"(<text x="20" y="48" font-family="Rubik" )"
                        R"(font-weight="700" font-size="34" fill="#23395d">{} ({} dots)</text>)",
                        kDesignWidth, kDesignHeight, clipAt(level.clip, kPictureX, kPictureY, kPictureSize), lines,
                        marks, level.title, dots.size())};
}

/// The fewest dots of the level's size that keep to the outline as closely as the size asks.
std::vector<Point> dotsOf(const DotsLevel& level, const Bitmap& picture) {
    // Throws if the outline is too short or has no room for the least number of dots, so such a
    // picture fails its job instead of giving a poor level.
    const std::vector<Point> outline = outlineOf(picture, kSmoothing);
    if (outline.size() < 8) throw std::runtime_error("the picture has no outline to speak of");
    const Corners corners(outline, kLeastGap);
    // The lower of the size's limit and what the outline can hold: a limit of 30 with room for 24
    // gives 24.
    const int most = std::min(level.mostDots, corners.roomy());
    if (most < level.leastDots) {
        throw std::runtime_error(
            fmt::format("the outline has room for {} dots, and the size asks for {} at least", most, level.leastDots));
    }
    // A part too thin for two rows of dots strays however many there are: more dots would not draw it better.
    const double tolerance = std::max(kStray[level.size - 1], kNoBetter * corners.strayOf(most));
    // Tries counts from the least upwards and stops at the first that is close enough. For size 1,
    // if `most` dots stray by 8, the tolerance is the larger of 7 and 1.25 * 8, so 10. Since the
    // tolerance is never below the stray of `most`, the loop ends with a count that meets it.
    int count = level.leastDots;
    while (count < most && corners.strayOf(count) > tolerance) ++count;
    return fromTheTop(corners.keep(count));
}

// Each dot is written as x, y and its number, rounded to whole units. The picture is as large as
// the design space, so the player goes to the middle, 512 and 371, for the dots to lie on its
// outline.
json recordOf(const DotsLevel& level, const std::vector<Point>& dots) {
    json maze = json::array();
    for (std::size_t i = 0; i < dots.size(); ++i)
        maze.push_back({std::lround(dots[i].x), std::lround(dots[i].y), i + 1});
    return {{"maze", maze},
            {"bg", {{"id", level.background + ".jpg"}, {"isPreDefined", true}}},
            {"player",
             {{"id", level.name + ".png"}, {"isPreDefined", true}, {"x", kDesignWidth / 2}, {"y", kDesignHeight / 2}}},
            {"displayName", level.title}};
}

// What `make` draws from has to be in the key: the rasteriser, the background and the level's
// fields. A new field that changes the result must be added there too.
Job levelJob(std::shared_ptr<const Rasteriser> rasteriser, const Key& code, const DotsLevel& level,
             const Drawing& background) {
    const std::string player = std::string(kFolder) + "player/" + level.name;
    // `make` finds its files by their place in this list, so the order here and the indices there
    // must change together.
    Job job{.source = level.source,
            .key = Key(code).add(rasteriser->key()).add(background.key()),
            .outputs = {player + ".png", twinOf(player + ".png"), player + "thumb.png", twinOf(player + "thumb.png"),
                        fmt::format("{}maze/{}/{}.json", kFolder, kSizeFolders[level.size - 1], level.name),
                        fmt::format("proofs/{}/{}-{}.png", kName, level.size, level.name)}};
    job.key.add(level.clip).add(level.title).add(level.size).add(level.leastDots).add(level.mostDots);
    job.key.add(level.background);
    // Captured by value, since the caller's level and background may be gone by the time the job
    // runs.
    job.make = [rasteriser, level, background](const JobFiles& files) {
        const Drawing drawing{kDesignWidth, kDesignHeight, clipAt(level.clip, kPictureX, kPictureY, kPictureSize)};
        // Drawn once at double size and halved, so the picture and its sharper twin show the same
        // thing.
        const Bitmap sharp = rasteriser->render(drawing, 2);
        const Bitmap picture = sharp.halved();
        picture.save(files.outputs[0]);
        sharp.save(files.outputs[1]);

        const Bitmap thumbnail = rasteriser->render(thumbnailOf(level, background), 2);
        thumbnail.halved().save(files.outputs[2]);
        thumbnail.save(files.outputs[3]);

        // Measured on the halved picture, whose pixels are design units. On the sharp one each
        // coordinate would come out twice as large.
        const std::vector<Point> dots = dotsOf(level, picture);
        writeFile(files.outputs[4], recordOf(level, dots).dump());
        rasteriser->render(proofOf(level, dots), 1.0 / kProofScale).save(files.outputs[5]);
    };
    return job;
}

// All titles are spoken by one job. Titles and outputs grow together, so sound `i` belongs to
// output `i`.
Job spokenNamesJob(const Plan& plan, const fs::path& file, const std::vector<DotsLevel>& levels) {
    Job job{.source = plan.nameOf(file), .key = plan.code("sound")};
    std::vector<std::string> titles;
    for (const DotsLevel& level : levels) {
        // Levels may share a title, and the file is named after it: a second entry would write the
        // same file again.
        if (std::ranges::find(titles, level.title) != titles.end()) continue;
        titles.push_back(level.title);
        job.key.add(level.title);
        job.outputs.push_back(std::string(kFolder) + "sound/" + level.title + ".mp3");
    }
    job.make = [titles](const JobFiles& files) {
        const std::vector<std::string> sounds = speakToMp3(titles);
        for (std::size_t i = 0; i < sounds.size(); ++i) writeFile(files.outputs[i], sounds[i]);
    };
    return job;
}

json dataOf(const DotsSource& source, const json& assets) {
    // One list for each size, three as `kSizes` says. A fourth size would need another list here.
    json maze = json::array({json::array(), json::array(), json::array()});
    for (const DotsLevel& level : source.levels) maze[level.size - 1].push_back(level.name + ".json");
    return {{"version", kPackVersion},
            {"pack_name", kName},
            {"pack_type", "Dots"},
            {"scene_type", "standalone"},
            {"isPreloadedPack", false},
            {"num_levels_per_size", source.levelsPerSize},
            {"thumbWidth", kThumbWidth},
            {"thumbHeight", kThumbHeight},
            {"maze", maze},
            {"assets", assets}};
}

}  // namespace

void planDotsPack(Plan& plan) {
    const fs::path folder = plan.folders().sources / "boards";
    const fs::path list = folder / (std::string(kName) + ".txt");
    DotsSource source = readLevels(plan, list);

    Kit kit(plan);
    const ArtFile art(kit, folder / (std::string(kName) + ".xml"));
    const auto rasteriser = Rasteriser::of(plan);
    // Comes before the levels, which take their backgrounds from its ids and drawings.
    const PackPictures backgrounds = planPackPictures(plan, art, rasteriser, kFolder, "bgs/", ".jpg", true);

    const Key code = plan.code("boards");
    for (std::size_t i = 0; i < source.levels.size(); ++i) {
        DotsLevel& level = source.levels[i];
        // Backgrounds are dealt out in turn: with four of them, the first and the fifth level
        // share one. There must be at least one, or the remainder would divide by zero.
        level.background = backgrounds.ids[i % backgrounds.ids.size()];
        plan.add(levelJob(rasteriser, code, level, backgrounds.drawings.at(level.background)));
    }
    plan.add(spokenNamesJob(plan, list, source.levels));
    plan.addText(plan.nameOf(list), std::string(kFolder) + "levels.json", dataOf(source, backgrounds.assets).dump());
    planPackArchives(plan, plan.nameOf(list), kFolder, std::string("mirror/data/packs/") + kName, true);
}

}  // namespace plimble::content
