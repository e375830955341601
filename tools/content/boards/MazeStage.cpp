/*
 * Turns each recipe of a maze pack into mazes, thumbnails and archives in the plan. readRecipe
 * checks the recipe, makeMaze carves one maze and writes it as a JSON record in design units, and
 * planPack adds that record as a level file. The same record goes into a job that later draws the
 * thumbnail, so the picture and the level can't disagree about walls or places. Pictures must
 * already be in the plan, since planPack refuses a maze whose background, figure or home isn't
 * made.
 */
#include "content/boards/MazeStage.h"

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/boards/MazeGrid.h"
#include "content/packs/Archive.h"
#include "content/raster/Canvas.h"
#include "content/raster/ImageFile.h"
#include "content/svg/Color.h"

namespace plimble::content {

namespace {

using nlohmann::json;

constexpr int kPackVersion = 2;

/// The app's maze sizes, from 1: the grid on which the maze maker puts walls, and how the figure and home are drawn.
struct MazeSize {
    // Part of the path of the level files and thumbnails.
    const char* folder;
    int columns, rows;
    int step;  ///< also the size of the home's picture
    GridPoint origin;
    double figureWidth, figureHeight;
};
// A size's number is its place here plus one. Each grid is centred in the design space: the small
// one spans 32 + 10 * 96 = 992 of 1024 across and 35 + 7 * 96 = 707 of 742 down, leaving the same
// margin on both sides. A change of step or count needs a new origin.
constexpr std::array<MazeSize, 3> kSizes{{{"large", 20, 14, 48, {32, 35}, 96, 93},
                                          {"medium", 15, 11, 64, {32, 19}, 128, 124},
                                          {"small", 10, 7, 96, {32, 35}, 164, 158}}};

// The design space, the part of the full screen that every device shows.
constexpr double kDesignWidth = 1024;
constexpr double kDesignHeight = 742;
// Wider than the design space by 256, so 128 lie beyond it on each side.
constexpr double kBackgroundWidth = 1280;

// How the level page and the end of a level show a maze, its figure and its home.
constexpr int kThumbWidth = 256;
constexpr int kThumbHeight = 172;
constexpr int kEndFigureWidth = 128, kEndFigureHeight = 124;
constexpr int kEndHomeSize = 128;

// A wall: a bar along its line, 8 longer than it, over an outline 2 wider on each side.
constexpr double kBarWidth = 8;
constexpr double kOutlineWidth = 12;
// Half the width of the bar, so that two bars meeting at a right angle fill the corner between
// them.
constexpr double kBarOverhang = 4;

// One pack as its file describes it. The lists hold the pack's own picture numbers; the shifts
// turn them into the app's.
struct Recipe {
    std::string name;
    std::string source;
    bool hasTwins = false;
    int perSize = 0;
    std::vector<int> backgrounds, figures, homes;
    /// The numbers of the pictures in the app, where the pack's numbers count from another start.
    int backgroundShift = 0, figureShift = 0, homeShift = 0;
    std::vector<std::array<std::array<int, 3>, 2>> colours;  ///< wall and outline, 0 to 255

    std::string folder() const { return "packs/" + name + "/"; }
};

// Failures of the colour parser are thrown again with the recipe's name, so that the message says
// which file to mend. Channels are rounded, not cut: 0.5 becomes 128.
std::array<int, 3> channelsOf(const std::string& source, const json& text) {
    if (!text.is_string()) throw Error(source, "a colour is a text such as \"#3b2352\"");
    Color colour;
    try {
        colour = Color::parse(text.get<std::string>());
    } catch (const std::exception& error) {
        throw Error(source, error.what());
    }
    return {static_cast<int>(std::lround(colour.red * 255)), static_cast<int>(std::lround(colour.green * 255)),
            static_cast<int>(std::lround(colour.blue * 255))};
}

// An empty list is refused because pickFor divides by the length of the list.
std::vector<int> numbersOf(const std::string& source, const json& recipe, const char* key) {
    if (!recipe.contains(key) || !recipe[key].is_array() || recipe[key].empty())
        throw Error(source, fmt::format("\"{}\" lists the numbers of the pictures", key));
    return recipe[key].get<std::vector<int>>();
}

// The pack takes its name from the file's stem, and that name goes into its folder and into the
// seeds of its mazes.
Recipe readRecipe(const Plan& plan, const fs::path& file) {
    Recipe recipe{.name = file.stem().string(), .source = plan.nameOf(file)};
    json data;
    try {
        data = json::parse(readFile(file));
    } catch (const json::exception& error) {
        throw Error(recipe.source, error.what());
    }
    recipe.hasTwins = data.value("twins", false);
    // A missing "perSize" becomes 0 and so fails the check that follows.
    recipe.perSize = data.value("perSize", 0);
    if (recipe.perSize < 1) throw Error(recipe.source, "\"perSize\" is how many mazes each size has");
    recipe.backgrounds = numbersOf(recipe.source, data, "backgrounds");
    recipe.figures = numbersOf(recipe.source, data, "figures");
    recipe.homes = numbersOf(recipe.source, data, "homes");
    // Without "appNumbers" the shifts stay 0, and the pack's numbers are the app's.
    const json shift = data.value("appNumbers", json::object());
    recipe.backgroundShift = shift.value("background", 0);
    recipe.figureShift = shift.value("figure", 0);
    recipe.homeShift = shift.value("home", 0);
    for (const json& pair : data.value("walls", json::array())) {
        if (!pair.is_array() || pair.size() != 2) throw Error(recipe.source, "each of \"walls\" is [wall, outline]");
        recipe.colours.push_back({channelsOf(recipe.source, pair[0]), channelsOf(recipe.source, pair[1])});
    }
    // Catches both a missing "walls" and an empty one.
    if (recipe.colours.empty()) throw Error(recipe.source, "\"walls\" gives the colours of the walls");
    return recipe;
}

/// A maze and where its pictures come from.
struct Maze {
    // What the level file holds, with the pack's own picture numbers.
    json record;
    int size = 1;
    std::string thumbnail;                     ///< its 1x file
    int background = 0, figure = 0, home = 0;  ///< the app's numbers
};

// Goes round the list: with three choices, index 4 gives the second. The list must not be empty,
// and the reference lasts only as long as the list.
template <class T>
const T& pickFor(const std::vector<T>& choices, int index) {
    return choices[static_cast<std::size_t>(index) % choices.size()];
}

// The seed is made of the pack's name, the size and the number. Raising "perSize" therefore leaves
// the earlier mazes as they were, while renaming the recipe gives new ones throughout.
Maze makeMaze(const Recipe& recipe, int size, int number) {
    const MazeSize& grid = kSizes[static_cast<std::size_t>(size - 1)];
    const MazeGrid maze(grid.columns, grid.rows, fmt::format("{}/{}/{}", recipe.name, size, number));

    // The figure starts in a corner, each maze of a size another, and its home is as far along the corridors as can be,
    // on the far side of the board. The top-left corner is the back button's, which would take the child's touch.
    const GridPoint corners[] = {{grid.columns - 1, grid.rows - 1}, {0, grid.rows - 1}, {grid.columns - 1, 0}};
    // Mazes 1, 2 and 3 start at the bottom right, the bottom left and the top right; maze 4 is at
    // the bottom right again.
    const GridPoint start = corners[(number - 1) % std::size(corners)];
    // The home must be at least 17, 13 or 8 steps away on the large, medium and small grids. The
    // opposite corner is always further than that, so a home is always found.
    const GridPoint home = maze.furthestFrom(start, (grid.columns + grid.rows) / 2);

    // From grid points to design units; a wall may end on the far edge, so points run up to the
    // number of columns and rows.
    const auto at = [&](GridPoint point) {
        return std::array{grid.origin.x + point.x * grid.step, grid.origin.y + point.y * grid.step};
    };
    // The middle of cell (9, 6) of a small maze is 896 + 48 = 944 across and 611 + 48 = 659 down.
    // The steps are even, so halving loses nothing.
    const auto middleOf = [&](GridPoint cell) {
        const auto corner = at(cell);
        return std::array{corner[0] + grid.step / 2, corner[1] + grid.step / 2};
    };
    json walls = json::array();
    for (const GridWall& wall : maze.walls()) {
        const auto from = at(wall.from), to = at(wall.to);
        walls.push_back({from[0], from[1], to[0], to[1]});
    }

    // Pictures and colours take turns, so that mazes side by side on the level page differ.
    const int turn = number - 1 + size - 1;
    // The colours move on by one more after every three mazes. With three pairs, mazes 1 to 3 of
    // the first size take pairs 0, 1, 2 and mazes 4 to 6 take 1, 2, 0, so three backgrounds don't
    // keep meeting the same colours.
    const auto& colours = pickFor(recipe.colours, turn + (number - 1) / 3);
    const int background = pickFor(recipe.backgrounds, turn), figure = pickFor(recipe.figures, number - 1),
              homePicture = pickFor(recipe.homes, number - 1);
    const auto place = [](int id, std::array<int, 2> centre) {
        return json{{"id", id}, {"isPreDefined", true}, {"x", centre[0]}, {"y", centre[1]}};
    };
    // Only these numbers are shifted. With a figure shift of 10, figure 3 is still 3 in the
    // record, but its picture is player13.
    Maze made{.size = size,
              .thumbnail = fmt::format("{}maze/{}/maze{}.jpg", recipe.folder(), grid.folder, number),
              .background = background + recipe.backgroundShift,
              .figure = figure + recipe.figureShift,
              .home = homePicture + recipe.homeShift};
    made.record = {{"name", number},
                   {"size", size},
                   {"mode", "new"},
                   {"bg", {{"id", background}, {"isPreDefined", true}}},
                   {"player", place(figure, middleOf(start))},
                   {"home", place(homePicture, middleOf(home))},
                   {"fillColor", colours[0]},
                   {"strokeColor", colours[1]},
                   {"maze", walls}};
    return made;
}

// The coordinates of the two ends may come in either order. An upright wall from (224, 35) to
// (224, 131) at width 12 covers 218 to 230 across and 31 to 135 down. The overhang doesn't depend
// on the width, so the outline shows along the sides of a bar and not past its ends.
void fillRectangle(cairo_t* canvas, const json& wall, double width, const std::array<int, 3>& colour) {
    const double x1 = wall[0], y1 = wall[1], x2 = wall[2], y2 = wall[3];
    const double half = width / 2;
    cairo_set_source_rgb(canvas, colour[0] / 255.0, colour[1] / 255.0, colour[2] / 255.0);
    cairo_rectangle(canvas, std::min(x1, x2) - (x1 == x2 ? half : kBarOverhang),
                    std::min(y1, y2) - (y1 == y2 ? half : kBarOverhang),
                    std::abs(x2 - x1) + (x1 == x2 ? width : 2 * kBarOverhang),
                    std::abs(y2 - y1) + (y1 == y2 ? width : 2 * kBarOverhang));
    cairo_fill(canvas);
}

/// The maze as the game shows it, over the middle of its background: inputs are the background, the figure and
/// the home, and the outputs the thumbnail at each scale.
void drawThumbnail(const json& record, const JobFiles& files) {
    // The inputs come in threes, one group for each output: 0 to 2 for the 1x thumbnail, 3 to 5
    // for its twin.
    const std::size_t scales = files.outputs.size();
    for (std::size_t twin = 0; twin < scales; ++twin) {
        const int factor = static_cast<int>(twin) + 1;
        Bitmap thumbnail(kThumbWidth * factor, kThumbHeight * factor);
        // The height decides the scale. At 1x it is 172 / 742, about 0.232, so the design space is
        // some 237 wide and is set in by about 9 on each side.
        const double scale = thumbnail.height() / kDesignHeight;
        const double left = (thumbnail.width() - kDesignWidth * scale) / 2;

        const Bitmap background = Bitmap::load(files.inputs[twin * 3]);
        const double backgroundScale = kDesignHeight * scale / background.height();
        // The background begins 128 design units left of the design space, which carries it past
        // both edges of the thumbnail and leaves no empty strip beside the maze.
        thumbnail.draw(background, left - (kBackgroundWidth - kDesignWidth) / 2 * scale, 0, backgroundScale);
        {
            // The block ends the canvas before more pictures are drawn straight onto the bitmap.
            const Canvas canvas = canvasOn(thumbnail);
            cairo_translate(canvas.get(), left, 0);
            cairo_scale(canvas.get(), scale, scale);
            const auto fill = record["fillColor"].get<std::array<int, 3>>();
            const auto outline = record["strokeColor"].get<std::array<int, 3>>();
            // All outlines come before any bar; drawn wall by wall, the outline of one would cut
            // across the bar of another where they meet.
            for (const json& wall : record["maze"]) fillRectangle(canvas.get(), wall, kOutlineWidth, outline);
            for (const json& wall : record["maze"]) fillRectangle(canvas.get(), wall, kBarWidth, fill);
        }
        const MazeSize& grid = kSizes[record["size"].get<std::size_t>() - 1];
        // Places are centres, so half the size is taken off. The picture is scaled by its width
        // alone, and the height serves only to centre it.
        const auto put = [&](const fs::path& file, const json& where, double width, double height) {
            const Bitmap picture = Bitmap::load(file);
            const double pictureScale = width * scale / picture.width();
            thumbnail.draw(picture, left + (where["x"].get<double>() - width / 2) * scale,
                           (where["y"].get<double>() - height / 2) * scale, pictureScale);
        };
        put(files.inputs[twin * 3 + 2], record["home"], grid.step, grid.step);
        // Drawn last, so the figure lies over the home wherever they overlap.
        put(files.inputs[twin * 3 + 1], record["player"], grid.figureWidth, grid.figureHeight);
        thumbnail.save(files.outputs[twin]);
    }
}

void planPack(Plan& plan, const Recipe& recipe) {
    for (int size = 1; size <= static_cast<int>(kSizes.size()); ++size) {
        for (int number = 1; number <= recipe.perSize; ++number) {
            const Maze maze = makeMaze(recipe, size, number);
            const std::string file =
                fmt::format("{}maze/{}/maze{}.json", recipe.folder(), kSizes[size - 1].folder, number);
            plan.addText(recipe.source, file, maze.record.dump());

            const std::vector<std::string> pictures{fmt::format("res/bgs/bg{}.jpg", maze.background),
                                                    fmt::format("res/players/player{}.png", maze.figure),
                                                    fmt::format("res/objects/home{}.png", maze.home)};
            // The key takes in the whole record, so a moved wall or another colour gives another
            // key. The job keeps its own copy of the record, because the maze is gone by the time
            // the job runs.
            Job job{.source = recipe.source,
                    .key = plan.code("boards").add(maze.record.dump()),
                    .outputs = {maze.thumbnail},
                    .inputs = pictures,
                    .make = [record = maze.record](const JobFiles& job) { drawThumbnail(record, job); }};
            // Outputs and inputs must grow together and in the same order, as drawThumbnail counts
            // its scales by the outputs and finds its pictures by position.
            if (recipe.hasTwins) {
                job.outputs.push_back(twinOf(maze.thumbnail));
                for (const std::string& picture : pictures) job.inputs.push_back(twinOf(picture));
            }
            // Twins are checked too, and before the job is added.
            for (const std::string& picture : job.inputs) {
                if (!plan.makes(picture)) throw Error(recipe.source, "the app has no picture " + picture);
            }
            plan.add(std::move(job));
        }
    }

    const json data{{"version", kPackVersion},
                    {"pack_name", recipe.name},
                    {"pack_type", "Maze"},
                    {"scene_type", "standalone"},
                    {"isPreloadedPack", false},
                    {"num_levels_per_size", recipe.perSize},
                    {"thumbWidth", kThumbWidth},
                    {"thumbHeight", kThumbHeight},
                    {"playerThumbWidth", kEndFigureWidth},
                    {"playerThumbHeight", kEndFigureHeight},
                    {"homeThumbWidth", kEndHomeSize},
                    {"homeThumbHeight", kEndHomeSize},
                    {"assets", json::array()}};
    plan.addText(recipe.source, recipe.folder() + "levels.json", data.dump());
    // Comes last, when the pack's levels and thumbnails are in the plan.
    planPackArchives(plan, recipe.source, recipe.folder(), "mirror/data/packs/" + recipe.name, recipe.hasTwins);
}

}  // namespace

// Each .json file in the folder is a pack of its own.
void planMazePacks(Plan& plan) {
    for (const fs::path& file : filesUnder(plan.folders().sources / "boards/mazes", ".json")) {
        planPack(plan, readRecipe(plan, file));
    }
}

}  // namespace plimble::content
