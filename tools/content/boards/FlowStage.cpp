/*
 * Plans a path-joining pack from a JSON recipe and an art file. The recipe's parts are matched
 * with the figures found among the planned images, then every part gets one job for each board
 * size, which fills its boards from fixed seeds when it runs. While these jobs are added, the
 * lists for levels.json grow in the same order, so that part, size and file agree with the paths
 * written. Images with a spoken name share one sound job. Without a recipe nothing is planned.
 */
#include "content/boards/FlowStage.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/boards/FlowGrid.h"
#include "content/boards/PackArt.h"
#include "content/packs/Archive.h"
#include "content/sound/Speech.h"

namespace plimble::content {

namespace {

using nlohmann::json;

constexpr const char* kPackName = "flow";
constexpr const char* kFolder = "packs/flow/";
constexpr int kPackVersion = 2;
/// The values of a cell's `type` in the level files.
constexpr int kPoint = 1;
constexpr int kRoute = 2;

/// What one part of the pack is about: its figures, and how hard its boards are.
struct Theme {
    // A figure's id is this prefix and a number from 1 on.
    std::string figures;  ///< the prefix of its figures' ids
    std::string backdrop;
    int moreLines = 0;  ///< than a board has rows: the fewer lines, the longer and harder each one
    int figureCount = 0;
};

// The figure counts in `parts` are not read from the file: countFigures fills them in once the
// images are known.
struct Recipe {
    std::string source;
    int hints = 0;
    int levelsInSubPack = 0;
    // The side lengths of the boards, smallest first: countFigures takes the last one as the
    // largest.
    std::vector<int> boardSizes;
    std::vector<Theme> parts;
};

Recipe readRecipe(const Plan& plan, const fs::path& file) {
    Recipe recipe{.source = plan.nameOf(file)};
    // A syntax error, a missing key and a value of the wrong type all arrive as json::exception,
    // and leave as an Error that names the recipe. `moreLines` alone may be left out.
    try {
        const json data = json::parse(readFile(file));
        recipe.hints = data.at("hints");
        recipe.levelsInSubPack = data.at("levelsInSubPack");
        recipe.boardSizes = data.at("boardSizes").get<std::vector<int>>();
        for (const json& part : data.at("parts")) {
            recipe.parts.push_back({.figures = part.at("figures"),
                                    .backdrop = part.at("backdrop"),
                                    .moreLines = part.value("moreLines", 0)});
        }
    } catch (const json::exception& error) {
        throw Error(recipe.source, error.what());
    }
    // Later code relies on this: countFigures reads the last board size, which an empty list does
    // not have.
    if (recipe.parts.empty() || recipe.boardSizes.empty() || recipe.levelsInSubPack < 1)
        throw Error(recipe.source, "the pack needs parts, board sizes and levels");
    return recipe;
}

std::string sizeFolder(int size) { return fmt::format("{}x{}", size, size); }

/// Two levels side by side differ by one line, so that the count does not give the board away.
int linesOf(const Theme& part, int size, int level) { return size + part.moreLines + level % 2; }

// Columns, rows and places along a line count from 1 here, while the cells of `lines` count from
// 0. The third line's first cell at x 0, y 4 becomes col 1, row 5, lPos 1, with type 1 and lNum 3.
// Cells between the ends carry no line number.
json levelRecord(const std::vector<FlowLine>& lines, int size) {
    json record{{"size", {size, size}}, {"lines", json::array()}};
    for (std::size_t k = 0; k < lines.size(); ++k) {
        json cells = json::array();
        for (std::size_t i = 0; i < lines[k].size(); ++i) {
            const bool isEnd = i == 0 || i + 1 == lines[k].size();
            json cell{{"col", lines[k][i].x + 1},
                      {"row", lines[k][i].y + 1},
                      {"type", isEnd ? kPoint : kRoute},
                      {"lPos", i + 1}};
            if (isEnd) cell["lNum"] = k + 1;
            cells.push_back(cell);
        }
        record["lines"].push_back(cells);
    }
    return record;
}

// Counts upwards from 1 and stops at the first number without an image, so figures 1, 2 and 4
// count as two.
void countFigures(Recipe& recipe, const std::vector<PackImage>& images) {
    for (Theme& part : recipe.parts) {
        while (std::ranges::any_of(images, [&](const PackImage& image) {
            return image.id == part.figures + std::to_string(part.figureCount + 1);
        })) {
            ++part.figureCount;
        }
        // Levels with an odd number have one line more, hence the 1: a largest board of 8 with
        // `moreLines` 1 needs 10 figures.
        const int most = recipe.boardSizes.back() + part.moreLines + 1;
        if (part.figureCount < most) {
            throw Error(recipe.source, fmt::format("the part of \"{}\" has {} figures for up to {} lines", part.figures,
                                                   part.figureCount, most));
        }
    }
}

}  // namespace

void planFlowPack(Plan& plan) {
    const fs::path folder = plan.folders().sources / "boards/flow";
    // The pack is optional: without its recipe there are no jobs, no levels.json and no archives.
    if (!fs::exists(folder / "flow.json")) return;
    Recipe recipe = readRecipe(plan, folder / "flow.json");
    // The images are needed first, as the figures are counted among them.
    const std::vector<PackImage> images = planPackArt(plan, Rasteriser::of(plan), folder / "art.xml", kFolder, true);
    countFigures(recipe, images);

    // `levels` is nested by part, then by board size, then by file. `sizes` follows the same order
    // of board sizes.
    json levels = json::array(), partsInfo = json::array(), pic2sound = json::object(), sizes = json::array();
    for (const int size : recipe.boardSizes) sizes.push_back(sizeFolder(size));
    for (std::size_t p = 0; p < recipe.parts.size(); ++p) {
        const Theme& part = recipe.parts[p];
        json subPacks = json::array();
        for (std::size_t j = 0; j < recipe.boardSizes.size(); ++j) {
            // A sub-pack's boards are made together, by a job of their own, as they take a while.
            const int size = recipe.boardSizes[j];
            // The part and level numbers that seed the boards are not in this key, but they do
            // show in the output paths.
            Job boards{.source = recipe.source, .key = plan.code("boards").add(size).add(part.moreLines)};
            std::vector<int> ids;
            json files = json::array();
            for (int position = 1; position <= recipe.levelsInSubPack; ++position) {
                // Numbers run on through the sizes of a part: with 10 levels in a sub-pack, the
                // fourth level of the third size is 24. No two boards of a part thus share a seed.
                const int id = static_cast<int>(j) * recipe.levelsInSubPack + position;
                const std::string name = fmt::format("l{}.json", id);
                boards.outputs.push_back(fmt::format("{}levels/pack{}/{}/{}", kFolder, p + 1, sizeFolder(size), name));
                ids.push_back(id);
                files.push_back(name);
            }
            // Everything is captured by value, as the job outlives this round of the loop.
            boards.make = [part, size, ids, number = p + 1](const JobFiles& job) {
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    // fillBoard throws if three cells a line are more than the board has. With
                    // `moreLines` 0, a 3x3 board fails at odd levels, as 4 lines need 12 of its 9
                    // cells, while 4x4 has room for 5.
                    const std::vector<FlowLine> lines =
                        fillBoard(size, linesOf(part, size, ids[i]), fmt::format("flow/{}/{}", number, ids[i]));
                    writeFile(job.outputs[i], levelRecord(lines, size).dump());
                }
            };
            plan.add(std::move(boards));
            subPacks.push_back(files);
        }
        levels.push_back(subPacks);
        partsInfo.push_back({{"playerNum", part.figureCount}, {"bg", part.backdrop}, {"fg", part.figures}});
    }

    // Each figure says its own name.
    Job voices{.source = recipe.source, .key = plan.code("sound")};
    std::vector<std::string> names;
    json assets = json::array();
    for (const PackImage& image : images) {
        assets.push_back(image.row());
        // An image without this attribute, such as a backdrop may be, still has its asset row but
        // gets no sound.
        const auto say = image.attributes.find("say");
        if (say == image.attributes.end()) continue;
        pic2sound[image.id] = image.id;
        names.push_back(say->second);
        voices.key.add(say->second);
        // Named after the image, not the words, so two figures may say the same. Outputs and
        // `names` grow together, which lets the job match them by index.
        voices.outputs.push_back(fmt::format("{}sound/{}.mp3", kFolder, image.id));
    }
    voices.make = [names](const JobFiles& files) {
        const std::vector<std::string> sounds = speakToMp3(names);
        for (std::size_t i = 0; i < sounds.size(); ++i) writeFile(files.outputs[i], sounds[i]);
    };
    plan.add(std::move(voices));

    const json data{{"version", kPackVersion},
                    {"pack_name", kPackName},
                    {"pack_type", "Flow"},
                    {"scene_type", "standalone"},
                    {"isPreloadedPack", false},
                    {"levels", levels},
                    {"numLevelsInSubPack", recipe.levelsInSubPack},
                    {"packageSizes", sizes},
                    {"packsInfo", partsInfo},
                    {"pic2sound", pic2sound},
                    {"cellType", {{"Point", kPoint}, {"Route", kRoute}}},
                    {"hintNum", recipe.hints},
                    {"assets", assets}};
    plan.addText(recipe.source, std::string(kFolder) + "levels.json", data.dump());

    planPackArchives(plan, recipe.source, kFolder, std::string("mirror/data/packs/") + kPackName, true);
}

}  // namespace plimble::content
