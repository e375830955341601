/*
 * Checks the built maze and flow packs by playing their boards, and the two board generators by
 * comparing seeds. For a maze, the walls become a lattice of places free for the figure's centre,
 * and a breadth-first search over it finds the way home. For a flow level, the stored solution is
 * checked cell by cell, then just its end cells go to a backtracking solver that must fill the
 * board again. The pack tests read what the content build has put under build/content, so that
 * build has to run first.
 */
#include <array>
#include <cmath>
#include <numeric>
#include <queue>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Built.h"
#include "content/boards/FlowGrid.h"
#include "content/boards/MazeGrid.h"
#include "content/raster/Bitmap.h"

namespace plimble::content {
namespace {

using nlohmann::json;

// Maze sizes from 1, as the game plays them: the grid step, board, and the radii of the figure's and home's bodies.
struct MazeSize {
    const char* folder;
    int columns, rows;
    double step;
};
// The index plus 1 is the size number that the maze files hold, so the order matters. The steps
// give all three boards the same width: 20 * 48, 15 * 64 and 10 * 96 are 960.
constexpr std::array<MazeSize, 3> kSizes{{{"large", 20, 14, 48}, {"medium", 15, 11, 64}, {"small", 10, 7, 96}}};
constexpr double kBarHalfWidth = 4;
// Equal to half the bar's width, so two bars that meet at a right angle fill the corner without a
// notch.
constexpr double kBarOverhang = 4;
constexpr int kDesignWidth = 1024, kDesignHeight = 742;

// The body is 12 units narrower than the step: 36, 52 and 84 across for the three sizes. The bars
// take 8 units of a step, so the corridors are 40, 56 and 88 wide.
double figureRadius(const MazeSize& size) { return (size.step - 12) / 2; }
double homeRadius(const MazeSize& size) { return size.step / 4; }

/// Where the figure's centre may be, on a lattice of 1 unit: nowhere that its body would overlap a wall's bar.
class Clearance {
public:
    // Starts with the whole area free and lets the walls take places away, so bars may overlap and
    // the order of the walls does not matter.
    Clearance(const json& walls, double radius) : free_(kDesignWidth * kDesignHeight, true) {
        for (const json& wall : walls) block(wall, radius);
    }

    // Places off the design area are not free. The bounds are tested before the index is formed:
    // without that, x = 1024 in row 0 would read x = 0 of row 1.
    bool isFree(int x, int y) const {
        return x >= 0 && y >= 0 && x < kDesignWidth && y < kDesignHeight && free_[y * kDesignWidth + x];
    }

    /// The fewest steps of 1 unit, along the rows and columns, from the start to where the figure touches the home.
    std::optional<int> stepsHome(int x, int y, int homeX, int homeY, double reach) const {
        // Holds the distances, and with -1 for a place not reached yet it also keeps a place from
        // being queued twice.
        std::vector<int> steps(free_.size(), -1);
        std::queue<std::pair<int, int>> next;
        // The start is entered without a look at isFree(), so the caller must see to it that it
        // lies on the lattice.
        steps[y * kDesignWidth + x] = 0;
        next.emplace(x, y);
        while (!next.empty()) {
            // A copy, since pop() destroys the front element.
            const auto [cx, cy] = next.front();
            next.pop();
            const int here = steps[cy * kDesignWidth + cx];
            // Places leave the queue in order of distance, so the first one within reach has the
            // fewest steps. Two round bodies touch when their centres are the sum of the radii
            // apart, which is 18 + 12 = 30 on the large board.
            if (std::hypot(cx - homeX, cy - homeY) <= reach) return here;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = cx + dx, ny = cy + dy;
                if (!isFree(nx, ny) || steps[ny * kDesignWidth + nx] >= 0) continue;
                steps[ny * kDesignWidth + nx] = here + 1;
                next.emplace(nx, ny);
            }
        }
        // The queue ran dry: the figure has been wherever it can go and never touched the home.
        return std::nullopt;
    }

private:
    /// The bar of a wall: its line with half the width to each side and the overhang at each end.
    void block(const json& wall, double radius) {
        const double x1 = wall[0], y1 = wall[1], x2 = wall[2], y2 = wall[3];
        const double length = std::hypot(x2 - x1, y2 - y1);
        // The two ends of a wall must differ, because the direction is divided by the length.
        const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
        const double halfLength = length / 2 + kBarOverhang, cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        // Half the side of the square around the wall's middle that is scanned, to spare the rest
        // of the lattice; the clamps below keep the loops inside the design area.
        const double reach = halfLength + radius + 1;
        for (int y = std::max(0, int(cy - reach)); y <= std::min(kDesignHeight - 1, int(cy + reach)); ++y) {
            for (int x = std::max(0, int(cx - reach)); x <= std::min(kDesignWidth - 1, int(cx + reach)); ++x) {
                // The place in the wall's own axes, measured from its middle, so that level and
                // upright walls need no separate cases.
                const double along = (x - cx) * ux + (y - cy) * uy, across = -(x - cx) * uy + (y - cy) * ux;
                // Distance from the place to the bar, 0 inside it. Past a corner both parts count,
                // so the blocked shape is rounded there, as it must be for a round body.
                const double outside = std::hypot(std::max(std::abs(along) - halfLength, 0.0),
                                                  std::max(std::abs(across) - kBarHalfWidth, 0.0));
                // A body that just touches the bar is still free. For a wall from x 32 to 80 on
                // the large board, halfLength is 24 + 4 = 28, and a place beside it is blocked
                // while it is less than 4 + 18 = 22 away from the line. Two parallel walls 48
                // apart thus leave the places 22 to 26 between them.
                if (outside < radius) free_[y * kDesignWidth + x] = false;
            }
        }
    }

    std::vector<bool> free_;
};

// The parameter is the name of a pack's folder under packs; the tests written with TEST_P run once
// for each pack named at the instantiation.
class Mazes : public testing::TestWithParam<std::string> {
protected:
    fs::path folder() const { return built("packs/" + GetParam()); }
};

TEST_P(Mazes, EveryMazeTakesTheFigureHomeAndTheLargerBoardsTakeLonger) {
    const json data = readJson(folder() / "levels.json");
    ASSERT_EQ(data["pack_type"], "Maze");
    const int perSize = data["num_levels_per_size"];
    EXPECT_EQ(perSize * 3, 36);

    std::vector<double> meanSteps;
    for (std::size_t size = 0; size < kSizes.size(); ++size) {
        const MazeSize& board = kSizes[size];
        std::vector<int> lengths;
        for (int number = 1; number <= perSize; ++number) {
            SCOPED_TRACE(fmt::format("{} {}", board.folder, number));
            const fs::path file = folder() / fmt::format("maze/{}/maze{}", board.folder, number);
            const json maze = readJson(fs::path(file).replace_extension(".json"));
            EXPECT_EQ(maze["size"], size + 1);
            const Bitmap thumbnail = Bitmap::load(fs::path(file).replace_extension(".jpg"));
            EXPECT_EQ(json({thumbnail.width(), thumbnail.height()}), json({data["thumbWidth"], data["thumbHeight"]}));

            // Every wall end lies on the maze maker's grid.
            for (const json& wall : maze["maze"]) {
                // A wall is x and y of one end, then x and y of the other, so 0 and 2 are the
                // places of the two x values.
                for (int end : {0, 2}) {
                    EXPECT_EQ(std::fmod(wall[end].get<double>() - 32, board.step), 0) << wall;
                    // The margins centre the board in 1024 by 742. The left one is (1024 - 960) /
                    // 2 = 32; the upper one is (742 - 11 * 64) / 2 = 19 for the medium board, and
                    // (742 - 14 * 48) / 2 = 35 for the large one, as for the small one with 7 *
                    // 96.
                    EXPECT_EQ(std::fmod(wall[end + 1].get<double>() - (size == 1 ? 19 : 35), board.step), 0) << wall;
                }
            }
            const Clearance clearance(maze["maze"], figureRadius(board));
            const int x = maze["player"]["x"], y = maze["player"]["y"];
            // Has to come before the search, which uses the start's index unchecked.
            ASSERT_TRUE(clearance.isFree(x, y));
            const auto steps = clearance.stepsHome(x, y, maze["home"]["x"], maze["home"]["y"],
                                                   figureRadius(board) + homeRadius(board));
            ASSERT_TRUE(steps);
            lengths.push_back(*steps);
        }
        // Dividing by the step turns units into cells, so that boards of different scale compare
        // fairly: 480 units are 10 cells on the large board but 5 on the small one. The 0.0 makes
        // the sum a double.
        meanSteps.push_back(std::accumulate(lengths.begin(), lengths.end(), 0.0) / lengths.size() / board.step);
    }
    EXPECT_GT(meanSteps[0], meanSteps[1]);
    EXPECT_GT(meanSteps[1], meanSteps[2]);
    RecordProperty("meanCellsHome", fmt::format("{:.0f} {:.0f} {:.0f}", meanSteps[0], meanSteps[1], meanSteps[2]));
}

TEST_P(Mazes, AFigureAFewUnitsWiderThanTheGamesIsShutIn) {
    // So the clearance above is measured, not granted: the corridors leave the figure only 4 units to spare.
    const json maze = readJson(folder() / "maze/small/maze1.json");
    // The radius grows by 2.5 and the body by 5, one more than there is to spare: 89 units do not
    // fit between two bars that leave 88.
    const Clearance clearance(maze["maze"], figureRadius(kSizes[2]) + 2.5);
    // Tests that there is no result at all, not that the count is 0. A reach of 0 asks for the
    // home's very centre.
    EXPECT_FALSE(
        clearance.stepsHome(maze["player"]["x"], maze["player"]["y"], maze["home"]["x"], maze["home"]["y"], 0));
}

INSTANTIATE_TEST_SUITE_P(Packs, Mazes, testing::Values("zubomaze", "christmasmaze"));

TEST(Mazes, TheChristmasPackNumbersItsOwnPictures) {
    // Gathered over all 36 mazes and compared as whole sets, so an unknown id fails, and so does a
    // picture that no maze uses.
    std::set<int> backgrounds, figures, homes;
    for (const MazeSize& size : kSizes) {
        for (int number = 1; number <= 12; ++number) {
            const json maze =
                readJson(built(fmt::format("packs/christmasmaze/maze/{}/maze{}.json", size.folder, number)));
            backgrounds.insert(maze["bg"]["id"].get<int>());
            figures.insert(maze["player"]["id"].get<int>());
            homes.insert(maze["home"]["id"].get<int>());
        }
    }
    // The game moves them on by 7, 5 and 3, to the app's winter pictures 8 to 10, 6 to 9 and 4 to 6.
    EXPECT_EQ(backgrounds, (std::set{1, 2, 3}));
    EXPECT_EQ(figures, (std::set{1, 2, 3, 4}));
    EXPECT_EQ(homes, (std::set{1, 2, 3}));
}

TEST(Boards, TheSameSeedGivesTheSameBoardAndAnotherAnother) {
    // Lists both ends of the walls as plain numbers, so the comparison covers their places and
    // also their order.
    const auto wallsOf = [](std::string_view seed) {
        std::vector<std::array<int, 4>> walls;
        for (const GridWall& wall : MazeGrid(20, 14, seed).walls())
            walls.push_back({wall.from.x, wall.from.y, wall.to.x, wall.to.y});
        return walls;
    };
    EXPECT_EQ(wallsOf("zubomaze/1/1"), wallsOf("zubomaze/1/1"));
    EXPECT_NE(wallsOf("zubomaze/1/1"), wallsOf("zubomaze/1/2"));
    EXPECT_EQ(fillBoard(7, 7, "flow/1/1"), fillBoard(7, 7, "flow/1/1"));
    EXPECT_NE(fillBoard(7, 7, "flow/1/1"), fillBoard(7, 7, "flow/1/2"));
}

/// Joins the pairs of a path-joining board again from its end points alone, so that every cell is on a path. Each
/// line grows from both of its ends until they meet, always where there is the least choice.
class FlowSolver {
public:
    // Cells are numbered row after row from 0, and ends holds one pair of cells per line. Both are
    // owned from the start, so no other line can run through them.
    FlowSolver(int size, const std::vector<std::pair<int, int>>& ends) : size_(size), owner_(size * size, kEmpty) {
        for (std::size_t k = 0; k < ends.size(); ++k) {
            heads_.push_back({ends[k].first, ends[k].second});
            owner_[ends[k].first] = owner_[ends[k].second] = static_cast<int>(k);
        }
        done_.assign(ends.size(), false);
    }

    // Backtracking: picks one head, tries its moves in turn and calls itself for the rest of the
    // board. On true the board stays as solved; on false the changes have been taken back, so the
    // caller can go on with its next move.
    bool solve() {
        // Counts the calls, recursive ones included, to bound the time. Past the limit the pending
        // calls return false too, which then means given up, not proved impossible.
        if (++tries_ > kMostTries) return false;
        int line = -1, end = 0;
        Moves fewest;
        // The open head with the fewest moves is taken. No move is a dead end and a single one is
        // forced, so there is no need to look at further lines once either is found.
        for (std::size_t k = 0; k < heads_.size() && (line < 0 || fewest.count > 1); ++k) {
            for (int e = 0; e < 2 && !done_[k]; ++e) {
                const Moves moves = movesOf(static_cast<int>(k), e);
                if (line < 0 || moves.count < fewest.count) {
                    line = static_cast<int>(k);
                    end = e;
                    fewest = moves;
                }
            }
        }
        // No open line is left, so the board is solved if no cell stayed empty.
        if (line < 0) return std::ranges::find(owner_, kEmpty) == owner_.end();
        const int from = heads_[line][end];
        for (int i = 0; i < fewest.count; ++i) {
            const int cell = fewest.cells[i];
            // Stepping onto the line's other head closes the line. That cell is owned already, so
            // just done_ changes, and the undo below must not empty it.
            const bool joins = cell == heads_[line][1 - end];
            if (joins) {
                done_[line] = true;
            } else {
                owner_[cell] = line;
                heads_[line][end] = cell;
            }
            // The check of the whole board comes first, so that a hopeless position is dropped
            // without going deeper.
            if (canStillFinish() && solve()) return true;
            done_[line] = false;
            heads_[line][end] = from;
            if (!joins) owner_[cell] = kEmpty;
            if (tries_ > kMostTries) return false;
        }
        return false;
    }

    int tries() const { return tries_; }

private:
    // Lines are numbered from 0, so -1 is free to mean no owner.
    static constexpr int kEmpty = -1;
    static constexpr int kMostTries = 2'000'000;

    // Calls each for the cells left, right, above and below, as far as they exist. The tests on x
    // keep rows apart: on a board 5 wide, cell 5 starts row 1 and cell 4 ends row 0, so they are
    // no neighbours.
    template <class F>
    void forNeighbours(int cell, F&& each) const {
        const int x = cell % size_, y = cell / size_;
        if (x > 0) each(cell - 1);
        if (x + 1 < size_) each(cell + 1);
        if (y > 0) each(cell - size_);
        if (y + 1 < size_) each(cell + size_);
    }

    // Four places are enough for the neighbours of a cell, and a fixed array needs no allocation
    // during the search. The first count cells are valid.
    struct Moves {
        std::array<int, 4> cells{};
        int count = 0;
    };

    // The line's own earlier cells are owned and therefore no moves, so a line cannot run into
    // itself; its other head is the one owned cell it may enter.
    Moves movesOf(int line, int end) const {
        Moves moves;
        forNeighbours(heads_[line][end], [&](int next) {
            if (owner_[next] == kEmpty || next == heads_[line][1 - end]) moves.cells[moves.count++] = next;
        });
        return moves;
    }

    /// No empty cell is a dead end, and every empty region lies between the two heads of some open line, which can
    /// still reach each other.
    bool canStillFinish() {
        // Heads of open lines count as ways into a cell, because a path can still come from them.
        // The cells a line has left behind and the ends of joined lines do not.
        live_.assign(owner_.size(), false);
        for (std::size_t k = 0; k < heads_.size(); ++k) {
            if (!done_[k]) live_[heads_[k][0]] = live_[heads_[k][1]] = true;
        }
        region_.assign(owner_.size(), -1);
        int regions = 0;
        for (std::size_t start = 0; start < owner_.size(); ++start) {
            if (owner_[start] != kEmpty) continue;
            // A path has to enter an empty cell and leave it again, which takes two neighbours
            // that are empty or live. The test stands before the one on the region, so that it
            // covers all empty cells and not just the first of a region.
            int ways = 0;
            forNeighbours(static_cast<int>(start), [&](int next) { ways += owner_[next] == kEmpty || live_[next]; });
            if (ways < 2) return false;
            if (region_[start] >= 0) continue;
            stack_.assign(1, static_cast<int>(start));
            // A cell gets its region when it is pushed, not when it is taken off, so it is pushed
            // once.
            region_[start] = regions;
            while (!stack_.empty()) {
                const int cell = stack_.back();
                stack_.pop_back();
                forNeighbours(cell, [&](int next) {
                    if (owner_[next] != kEmpty || region_[next] >= 0) return;
                    region_[next] = regions;
                    stack_.push_back(next);
                });
            }
            ++regions;
        }
        // Filled cells enclose a region, so a line that enters it from one head can leave it only
        // at the other. It can thus be filled only if some open line has both heads beside it.
        // This is necessary but not sufficient; solve() finds out the rest.
        served_.assign(static_cast<std::size_t>(regions), false);
        for (std::size_t k = 0; k < heads_.size(); ++k) {
            if (done_[k]) continue;
            // Unused places stay -1, which matches no region, since regions are numbered from 0.
            std::array<int, 4> byFirst{-1, -1, -1, -1};
            int count = 0;
            bool touching = false;
            forNeighbours(heads_[k][0], [&](int next) {
                if (owner_[next] == kEmpty) byFirst[count++] = region_[next];
                // Heads that lie side by side can join directly, with no empty cell between them.
                touching = touching || next == heads_[k][1];
            });
            bool shares = false;
            forNeighbours(heads_[k][1], [&](int next) {
                if (owner_[next] != kEmpty || std::ranges::find(byFirst, region_[next]) == byFirst.end()) return;
                served_[region_[next]] = true;
                shares = true;
            });
            if (!touching && !shares) return false;
        }
        // A full board has no regions, and all_of over nothing is true.
        return std::ranges::all_of(served_, [](bool yes) { return yes; });
    }

    int size_;
    std::vector<int> owner_;
    // The two growing ends of each line, moved on by solve() and put back when a move fails.
    std::vector<std::array<int, 2>> heads_;
    // done_ belongs to the search; live_, served_, region_ and stack_ are working memory of
    // canStillFinish(), filled anew when it runs. The recursion can share them because a check is
    // over before solve() goes deeper.
    std::vector<bool> done_, live_, served_;
    std::vector<int> region_, stack_;
    int tries_ = 0;
};

TEST(Flow, EveryLevelIsSolvedAgainFromItsEndsWithEveryCellOnAPath) {
    const fs::path pack = built("packs/flow");
    const json data = readJson(pack / "levels.json");
    ASSERT_EQ(data["pack_type"], "Flow");
    const int perSubPack = data["numLevelsInSubPack"];
    ASSERT_EQ(perSubPack, 20);
    const int point = data["cellType"]["Point"], route = data["cellType"]["Route"];

    int levels = 0, mostTries = 0, lastSize = 0;
    for (std::size_t part = 0; part < data["levels"].size(); ++part) {
        const json& info = data["packsInfo"][part];
        for (std::size_t subPack = 0; subPack < data["levels"][part].size(); ++subPack) {
            for (const json& name : data["levels"][part][subPack]) {
                SCOPED_TRACE(fmt::format("part {} {}", part + 1, name.get<std::string>()));
                const json level = readJson(pack / fmt::format("levels/pack{}/{}/{}", part + 1,
                                                               data["packageSizes"][subPack].get<std::string>(),
                                                               name.get<std::string>()));
                const int size = level["size"][0];
                ASSERT_EQ(level["size"][1], size);
                // From the second sub-pack of a part on, no level may be smaller than the one
                // before it; in the first, 5 is the floor.
                EXPECT_GE(size, subPack == 0 ? 5 : lastSize);
                lastSize = size;
                // A line needs a figure of its own, and the next test makes sure that the part has
                // playerNum of them.
                EXPECT_LE(level["lines"].size(), info["playerNum"].get<std::size_t>());

                // The file's own solution, as the hint draws it: every cell once, end to end by neighbours.
                std::set<int> cells;
                std::vector<std::pair<int, int>> ends;
                for (std::size_t k = 0; k < level["lines"].size(); ++k) {
                    const json& line = level["lines"][k];
                    // With two cells or more, the first and the last differ, so the line has two
                    // ends to give to the solver.
                    ASSERT_GE(line.size(), 2U);
                    for (std::size_t i = 0; i < line.size(); ++i) {
                        const json& cell = line[i];
                        const bool isEnd = i == 0 || i + 1 == line.size();
                        EXPECT_EQ(cell["type"], isEnd ? point : route);
                        if (isEnd) {
                            EXPECT_EQ(cell["lNum"], k + 1);
                        }
                        // Rows and columns count from 1 in the file, so row 2, column 3 of a board
                        // 5 wide is cell 1 * 5 + 2 = 7. The insertion reports false if the cell is
                        // already on a path.
                        EXPECT_TRUE(
                            cells.insert((cell["row"].get<int>() - 1) * size + cell["col"].get<int>() - 1).second);
                        if (i > 0) {
                            // The distances in columns and rows add up to 1 for a neighbour; a
                            // diagonal step would give 2.
                            EXPECT_EQ(std::abs(cell["col"].get<int>() - line[i - 1]["col"].get<int>()) +
                                          std::abs(cell["row"].get<int>() - line[i - 1]["row"].get<int>()),
                                      1);
                        }
                    }
                    const auto at = [&](const json& cell) {
                        return (cell["row"].get<int>() - 1) * size + cell["col"].get<int>() - 1;
                    };
                    ends.emplace_back(at(line.front()), at(line.back()));
                }
                // The set holds different cells, so the full count means that none was left out.
                EXPECT_EQ(cells.size(), static_cast<std::size_t>(size * size));

                FlowSolver solver(size, ends);
                // On failure the count tells two cases apart: above 2,000,000 the solver gave up,
                // otherwise it had ruled out all moves.
                ASSERT_TRUE(solver.solve()) << "after " << solver.tries() << " tries";
                mostTries = std::max(mostTries, solver.tries());
                ++levels;
            }
        }
    }
    EXPECT_EQ(levels, 600);
    RecordProperty("mostTries", mostTries);
}

TEST(Flow, EachPartHasItsPicturesAndVoicesAndThePathSpansACell) {
    const fs::path pack = built("packs/flow");
    const json data = readJson(pack / "levels.json");
    std::map<std::string, json> rows;
    for (const json& row : data["assets"]) rows[row[0]] = row;
    // ASSERT_TRUE leaves just this lambda, so the calls are wrapped in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well. The id is looked for first, because [] on the map would add an empty
    // row for it.
    const auto exists = [&](const std::string& id) {
        ASSERT_TRUE(rows.contains(id)) << id;
        const Bitmap image = Bitmap::load(pack / rows[id][1].get<std::string>());
        EXPECT_EQ(json({image.width(), image.height()}), json({rows[id][2], rows[id][3]})) << id;
    };
    // Its round ends lie a cell of a five-row board apart.
    ASSERT_NO_FATAL_FAILURE(exists("flow"));
    // Each round end has half the height as its radius, so width minus height is the distance
    // between their centres, here 146.
    EXPECT_EQ(rows["flow"][2].get<int>() - rows["flow"][3].get<int>(), 730 / 5);

    for (std::size_t part = 0; part < data["packsInfo"].size(); ++part) {
        const json& info = data["packsInfo"][part];
        ASSERT_NO_FATAL_FAILURE(exists(fmt::format("bg{}", part + 1)));
        ASSERT_NO_FATAL_FAILURE(exists(info["bg"]));
        for (int n = 1; n <= info["playerNum"].get<int>(); ++n) {
            const std::string figure = fmt::format("{}{}", info["fg"].get<std::string>(), n);
            ASSERT_NO_FATAL_FAILURE(exists(figure));
            // The least size catches a sound file that exists but holds next to nothing.
            EXPECT_GT(fs::file_size(pack / fmt::format("sound/{}.mp3", data["pic2sound"][figure].get<std::string>())),
                      1000U);
        }
    }
}

}  // namespace
}  // namespace plimble::content
