/*
 * Checks the flow activity in three layers: the rules of FlowBoard on small boards built in
 * memory, the functions that turn a level number into a file path, and whole games played through
 * the app. The rule tests drag by calling canStart, canEnter and enter in the order a finger
 * would. The game tests fetch the pack first, open a level by part and number, and move fingers
 * across the screen while reading the board behind the view. Cells are written as column and row
 * from 1, and cellAt turns them into the indexes that paths consist of.
 */
#include <filesystem>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "activities/board/flow/ActivityFlow.h"
#include "activities/board/flow/FlowBoard.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/input/Input.h"
#include "harness/players/FlowPlayer.h"
#include "harness/players/PicturePlayer.h"

namespace plimble {
namespace {

// Supplies the type numbers for the boards built in code. The JSON written by hand further down
// uses 1 for end points and 2 for route cells.
constexpr FlowCellTypes kTypes;

/// A level from its lines, each a list of {col, row}; the ends of each are its end points.
FlowLevelRecord levelOf(int cols, int rows, const std::vector<std::vector<std::pair<int, int>>>& lines) {
    // The size holds rows first, the other way round from the {col, row} pairs of the cells: four
    // columns and two rows become {2, 4}.
    FlowLevelRecord level{.size = {rows, cols}};
    for (const auto& line : lines) {
        std::vector<FlowCell>& cells = level.lines.emplace_back();
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A line of two cells consists of two end points with no route cell between them.
            const bool end = i == 0 || i + 1 == line.size();
            cells.push_back({.col = line[i].first, .row = line[i].second, .type = end ? kTypes.Point : kTypes.Route});
        }
    }
    return level;
}

/// Two rows of four: line 0 along the top, line 1 along the bottom.
const FlowLevelRecord kTwoRows = levelOf(4, 2, {{{1, 1}, {2, 1}, {3, 1}, {4, 1}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}});
/// Three by three: line 0 round the top and the right, line 1's end points side by side in the middle row.
const FlowLevelRecord kCorner =
    levelOf(3, 3, {{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}, {{1, 2}, {1, 3}, {2, 3}, {2, 2}}});

// Each test starts with a fresh, empty two-row board, and a test that needs another shape assigns
// a new one.
class FlowRules : public testing::Test {
protected:
    FlowBoard board = *FlowBoard::make(kTwoRows, kTypes);

    int at(int col, int row) const { return board.cellAt(col, row); }
    /// A drag from the first cell through the others, each of which it must be allowed to enter.
    FlowBoard::Step drag(const std::vector<std::pair<int, int>>& cells) {
        EXPECT_TRUE(board.canStart(at(cells[0].first, cells[0].second)));
        FlowBoard::Step step{.head = at(cells[0].first, cells[0].second)};
        // Stops as soon as a step leaves no head, because each turn reads the head of the step
        // before. The caller gets the last step, which tells whether the path was completed.
        for (std::size_t i = 1; i < cells.size() && step.head; ++i) {
            const int next = at(cells[i].first, cells[i].second);
            EXPECT_TRUE(board.canEnter(*step.head, next)) << "cell " << i;
            step = board.enter(*step.head, next);
        }
        return step;
    }
    std::vector<int> path(const std::vector<std::pair<int, int>>& cells) const {
        std::vector<int> found;
        for (const auto& [col, row] : cells) found.push_back(at(col, row));
        return found;
    }
};

TEST_F(FlowRules, AdjacentEndPointsJoinInOneStepAndAWinNeedsEveryCellFull) {
    board = *FlowBoard::make(kCorner, kTypes);
    EXPECT_TRUE(drag({{1, 2}, {2, 2}}).completed);
    EXPECT_EQ(board.path(1), path({{1, 2}, {2, 2}}));
    // Drawn from the last cell of the line to its first, as a path may begin at either end point.
    EXPECT_TRUE(drag({{3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}}).completed);
    EXPECT_EQ(board.completedCount(), 2);
    EXPECT_FALSE(board.coversBoard());
    EXPECT_FALSE(board.isSolved()) << "two cells are empty";

    // Drawn again from its start, the path goes round through the empty cells.
    EXPECT_TRUE(drag({{1, 2}, {1, 3}, {2, 3}, {2, 2}}).completed);
    EXPECT_EQ(board.path(1), path({{1, 2}, {1, 3}, {2, 3}, {2, 2}}));
    EXPECT_TRUE(board.isSolved());
}

TEST_F(FlowRules, BackingUpShortensAPathAndAShortenedCompletePathCountsNoMore) {
    drag({{1, 1}, {2, 1}, {3, 1}});
    // Entering the cell just before the head removes the head from the path, and the freed cell
    // belongs to no line again.
    EXPECT_EQ(board.enter(at(3, 1), at(2, 1)).head, at(2, 1));
    EXPECT_EQ(board.path(0), path({{1, 1}, {2, 1}}));
    EXPECT_FALSE(board.lineOf(at(3, 1)));

    // A new drag may pick the path up at its tip, and it extends the two cells already there.
    EXPECT_TRUE(drag({{2, 1}, {3, 1}, {4, 1}}).completed);
    EXPECT_EQ(board.completedCount(), 1);
    // From the middle of the path, back towards its start.
    drag({{3, 1}, {2, 1}});
    EXPECT_EQ(board.path(0), path({{1, 1}, {2, 1}}));
    EXPECT_EQ(board.completedCount(), 0);

    // Stepping back into the start takes the path away.
    EXPECT_EQ(board.enter(at(2, 1), at(1, 1)).head, at(1, 1));
    // The start alone is not kept as a path of one cell.
    EXPECT_TRUE(board.path(0).empty());
}

TEST_F(FlowRules, CrossingAFinishedPathTakesAllOfItAway) {
    ASSERT_TRUE(drag({{1, 2}, {2, 2}, {3, 2}, {4, 2}}).completed);
    drag({{1, 1}, {2, 1}, {2, 2}});
    EXPECT_TRUE(board.path(1).empty());
    EXPECT_EQ(board.completedCount(), 0);
    for (const int cell : path({{3, 2}, {2, 2}})) EXPECT_NE(board.lineOf(cell), 1);
    EXPECT_EQ(board.path(0), path({{1, 1}, {2, 1}, {2, 2}}));
}

TEST_F(FlowRules, ADragFromTheMiddleOfAPathIntoAnotherColourCutsThePathBackFirst) {
    drag({{1, 1}, {2, 1}, {3, 1}});
    drag({{1, 2}, {2, 2}});
    drag({{2, 1}, {2, 2}, {3, 2}});
    const std::vector<int>& drawn = board.path(0);
    EXPECT_EQ(drawn, path({{1, 1}, {2, 1}, {2, 2}, {3, 2}}));
    EXPECT_FALSE(board.lineOf(at(3, 1))) << "the cut-off cell stays on the path";
    EXPECT_TRUE(board.path(1).empty());

    // Finishing it and the other line by their own ways still fills the board, with no path left branching.
    drag({{3, 2}, {3, 1}, {4, 1}});
    drag({{1, 2}, {2, 2}});
    EXPECT_FALSE(board.isSolved());
    for (int line = 0; line < board.lineCount(); ++line) {
        const std::vector<int>& cells = board.path(line);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            // Each cell of a path must touch the one before it. A cell left over from a cut would
            // show up here as a jump.
            const auto beside = board.neighbours(cells[i - 1]);
            EXPECT_THAT(beside, testing::Contains(cells[i])) << "line " << line << " jumps at step " << i;
        }
    }
}

TEST_F(FlowRules, OnlyRouteCellsAndTheLinesOwnEndsCanBeEnteredAndHintedCellsNotAtAll) {
    EXPECT_FALSE(board.canEnter(at(1, 1), at(1, 2))) << "another line's end point";
    EXPECT_TRUE(board.canEnter(at(1, 1), at(2, 1)));
    EXPECT_FALSE(board.canStart(at(2, 1))) << "a route cell that no path runs through";
    board.lock(at(1, 1));
    // The third argument marks the step as a hint's, which locks the entered cell. A path runs
    // through (2, 1) by now, and still no drag may start there or enter it.
    board.enter(at(1, 1), at(2, 1), true);
    EXPECT_FALSE(board.canStart(at(1, 1)));
    EXPECT_FALSE(board.canStart(at(2, 1)));
    EXPECT_FALSE(board.canEnter(at(2, 2), at(2, 1)));
}

TEST(FlowLevels, ABrokenLevelMakesNoBoard) {
    // Each copy breaks one rule: two lines share a cell, a cell lies in column 5 of 4, a line ends
    // on a route cell, the size has one number, or a third row is covered by no line.
    FlowLevelRecord overlapping = kTwoRows;
    overlapping.lines[1][0].col = 1, overlapping.lines[1][0].row = 1;
    FlowLevelRecord offBoard = kTwoRows;
    offBoard.lines[0][3].col = 5;
    FlowLevelRecord routeAtTheEnd = kTwoRows;
    routeAtTheEnd.lines[0][3].type = kTypes.Route;
    FlowLevelRecord unsized = kTwoRows;
    unsized.size = {2};
    FlowLevelRecord unfilled = kTwoRows;
    unfilled.size = {3, 4};
    FlowLevelRecord endless = kTwoRows;
    // Rows times columns would be 8589934588, more than a 32-bit int holds, so the size has to be
    // refused before it is multiplied or used to reserve memory.
    endless.size = {2147483647, 4};
    for (const FlowLevelRecord& level : {overlapping, offBoard, routeAtTheEnd, unsized, unfilled, endless})
        EXPECT_FALSE(FlowBoard::make(level, kTypes));
    FlowLevelRecord withAnEmptyLine = kTwoRows;
    withAnEmptyLine.lines.insert(withAnEmptyLine.lines.begin(), std::vector<FlowCell>{});
    // Empty lines are left out, so line numbers on the board count just the lines that have cells.
    EXPECT_EQ(FlowBoard::make(withAnEmptyLine, kTypes)->lineCount(), 2);
}

TEST(FlowLevels, ALevelIsFoundBySubPackAndPositionAndOnlyInsideThePack) {
    // Both numbers count from 1. For 45 with 20 to a group, 44 / 20 = 2 gives the third group and
    // 44 % 20 = 4 the fifth place. 20 is still the last of the first group.
    EXPECT_EQ(flowLevelPlace(45, 20), (FlowLevelPlace{3, 5}));
    EXPECT_EQ(flowLevelPlace(20, 20), (FlowLevelPlace{1, 20}));
    EXPECT_EQ(flowLevelPlace(21, 20), (FlowLevelPlace{2, 1}));

    FlowPack pack{.levels = {{{"a.json", "b.json"}, {"c.json"}}, {{"../up.json"}, {"/abs.json"}}},
                  .numLevelsInSubPack = 2,
                  .packageSizes = {"5x5", ".."}};
    EXPECT_EQ(flowLevelPath(pack, 1, 2), "levels/pack1/5x5/b.json");
    // In turn: the folder is "..", the second group has one file and not two, the number is below
    // 1, the file name climbs out, the file name is absolute, and there is no third part.
    for (const auto& [part, id] : std::vector<std::pair<int, int>>{{1, 3}, {1, 4}, {1, 0}, {2, 1}, {2, 3}, {3, 1}})
        EXPECT_FALSE(flowLevelPath(pack, part, id)) << part << ", " << id;

    const auto voiced = FlowPack::read(Json::parse(
        R"({"pic2sound": {"animal1": "animal1", "animal2": "../../up", "animal3": "/abs", "animal4": ""}})"));
    // Sound names that climb out or start at the root are dropped one by one, and the good entry
    // beside them stays.
    EXPECT_THAT(voiced->pic2sound, testing::ElementsAre(testing::Pair("animal1", "animal1")));

    EXPECT_EQ(pack.partOf(Zone::subPack(2)), 2);
    // A plain zone is no part even when its number would fit, and parts run from 1 to the number
    // of parts the pack has, here 2.
    for (const Zone zone : {Zone{1}, Zone::subPack(0), Zone::subPack(3)}) EXPECT_FALSE(pack.partOf(zone)) << zone.key();
}

class FlowGame : public AppTest {
protected:
    // The games need the pack's files, so this waits for the download to end and then checks the
    // status, since a download that failed would end the wait too.
    void SetUp() override {
        app().packManager().getRemotePack(consts::FlowPackName);
        ASSERT_TRUE(waitUntil([&] { return !app().packManager().isDownloading(consts::FlowPackName); }));
        ASSERT_EQ(app().packManager().findEntry(consts::FlowPackName)->status, PackStatus::Available);
    }

    /// Level `id` of a part, from the level page as a child reaches it.
    ActivityFlow& open(int part, int id) {
        // The driver counts levels through the whole pack, while the scene is named after the
        // number within the part. Level 1 of part 2 is asked for as 121 and opens as
        // "activityFlowLevel1".
        driver().play(consts::FlowPackName, (part - 1) * kPartLevels + id);
        EXPECT_TRUE(waitForScene(fmt::format("activityFlowLevel{}", id), 5s)) << "is in " << sceneName();
        return players::flowBoard(*this);
    }

    // Also passes when no hint is running, which the test that uses up the hints relies on for its
    // last tap.
    bool hintIsOver(const ActivityFlow& flow) {
        return waitUntil([&] { return !flow.isHinting(); }, 3s);
    }

    // Six pages of twenty on the level page.
    static constexpr int kPartLevels = 120;
};

TEST_F(FlowGame, JoiningEveryPairMarksTheLevelAndGoesOnToTheNextInThePart) {
    open(2, 1);
    players::finishPicture(*this);
    EXPECT_TRUE(app().character().IsCompletedItem(1, consts::FlowPackName));
    // Every part has a level 1, so completed levels are kept apart by zone. The switch to part 1
    // shows that its level 1 is still open.
    EXPECT_EQ(app().character().GetPackNumCompletedItems(consts::FlowPackName, "pack2"), 1);
    // The mark is of that part's level alone.
    app().character().SetZone(Zone::subPack(1));
    EXPECT_FALSE(app().character().IsCompletedItem(1, consts::FlowPackName));
    // Puts part 2 back before "go" is tapped, as the next level must come from the part being
    // played.
    app().character().SetZone(Zone::subPack(2));
    ASSERT_TRUE(waitFor({.id = "go"}, 5s));
    wait(1500ms);
    tapOn({.id = "go"});
    EXPECT_TRUE(waitForScene("activityFlowLevel2", 5s)) << "is in " << sceneName();
    EXPECT_EQ(app().character().currentGameZone(), Zone::subPack(2));
}

TEST_F(FlowGame, TheLastLevelOfAPartPlaysAndIsFollowedByItsFirst) {
    const ActivityFlow& flow = open(5, kPartLevels);
    EXPECT_EQ(flow.board().cols(), 10);
    players::finishPicture(*this);
    ASSERT_TRUE(waitFor({.id = "go"}, 5s));
    wait(1500ms);
    tapOn({.id = "go"});
    EXPECT_TRUE(waitForScene("activityFlowLevel1", 5s)) << "is in " << sceneName();
    EXPECT_EQ(app().character().currentGameZone(), Zone::subPack(5));
}

TEST_F(FlowGame, AMissingOrBrokenLevelOrAZoneThatIsNoPartLeavesOnlyTheBackButton) {
    const std::string file = "packs/flow/levels/pack1/5x5/l1.json";
    const std::string good = documents.read(file);
    // Two cases have a good file but a zone that is no part: a plain zone, and a sixth part where
    // the pack has five. The other two have a good zone with JSON that breaks off or, for an empty
    // text, no file.
    const std::vector<std::pair<Zone, std::string>> cases{{Zone{1}, good},
                                                          {Zone::subPack(6), good},
                                                          {Zone::subPack(1), "{\"size\": [5, 5], \"lines\": [["},
                                                          {Zone::subPack(1), ""}};
    expectsMissing = true;
    for (const auto& [zone, level] : cases) {
        SCOPED_TRACE(zone.key() + " " + level);
        if (level.empty()) {
            std::filesystem::remove(documents / file);
        } else {
            documents.write(file, level);
        }
        driver().play(consts::FlowPackName, 1);
        // The zone is set after play() has gone to part 1, and the game is then started again to
        // read it.
        app().character().SetZone(zone);
        app().navigation().StartGame(consts::flowPackSelectScreenName);
        wait(1s);
        EXPECT_TRUE(find({.id = "back"}));
        EXPECT_FALSE(find({.id = "cell"}));
        EXPECT_FALSE(find({.id = "hint"}));
    }
}

TEST_F(FlowGame, JoiningEveryPairWithCellsLeftEmptyAsksForThemToBeFilled) {
    const auto cell = [](int col, int row, int type) {
        return fmt::format(R"({{"col": {}, "row": {}, "type": {}}})", col, row, type);
    };
    // The same lines as kCorner, written as the level's file before it is opened. The board takes
    // its size from the file, so it is three by three although the folder is named 5x5.
    const std::string line0 =
        fmt::format("[{}, {}, {}, {}, {}]", cell(1, 1, 1), cell(2, 1, 2), cell(3, 1, 2), cell(3, 2, 2), cell(3, 3, 1));
    const std::string line1 =
        fmt::format("[{}, {}, {}, {}]", cell(1, 2, 1), cell(1, 3, 2), cell(2, 3, 2), cell(2, 2, 1));
    documents.write("packs/flow/levels/pack1/5x5/l1.json",
                    fmt::format(R"({{"size": [3, 3], "lines": [{}, {}]}})", line0, line1));
    ActivityFlow& flow = open(1, 1);
    const FlowBoard& board = flow.board();
    players::dragThrough(*this, board.solution(0));
    // Joins the adjacent end points directly. Both lines are complete, but two cells stay empty,
    // so the message appears and the level goes on.
    players::dragThrough(*this, {board.cellAt(1, 2), board.cellAt(2, 2)});
    EXPECT_EQ(board.completedCount(), 2);
    ASSERT_TRUE(waitFor({.text = "Not quite!"}, 2s));
    EXPECT_FALSE(flow.isSolved());
    tapOn({.id = "OKButtonText"});
    wait(500ms);

    players::dragThrough(*this, board.solution(1));
    EXPECT_TRUE(flow.isSolved());
    EXPECT_TRUE(waitUntil([&] { return !overlayName().empty(); }, 5s)) << "the level does not end";
}

TEST_F(FlowGame, AHintRedrawsALineThatTheChildHasBegunSoThatTheBoardStaysSolvable) {
    ActivityFlow& flow = open(1, 1);
    const std::vector<int> first = flow.board().solution(0);
    // Leaves the line half drawn, so that the hint has to replace a path and not just fill an
    // empty one.
    players::dragThrough(*this, {first[0], first[1]});
    ASSERT_EQ(flow.board().path(0).size(), 2U);

    tapOn({.id = "hint"});
    ASSERT_TRUE(hintIsOver(flow));
    EXPECT_TRUE(flow.board().isCompleted(0));
    EXPECT_EQ(flow.board().path(0), first);
    // The hint's cells are locked, so later drags can't cut the line it drew.
    for (const int cell : first) EXPECT_TRUE(flow.board().isHintLocked(cell)) << cell;
    // One of the three hints is spent, and the label next to the button follows the count.
    EXPECT_EQ(flow.hintsLeft(), 2);
    EXPECT_TRUE(find({.text = "x2"}));

    players::joinEveryPair(*this);
    EXPECT_TRUE(flow.isSolved());
}

TEST_F(FlowGame, ATouchDuringAHintWaitsUntilItEnds) {
    // The first line of this level takes a hint 13 steps.
    ActivityFlow& flow = open(1, 120);
    const std::vector<int> second = flow.board().solution(1);
    tapOn({.id = "hint"});
    // The false leaves the finger on the screen after the drag. It is lifted further down, once it
    // has been moved over the line's cells in vain.
    players::dragThrough(*this, {second[0], second[1]}, false);
    // Guards the test itself: had the hint already ended, the touch would not have fallen inside
    // it.
    ASSERT_TRUE(flow.isHinting());
    EXPECT_TRUE(flow.board().path(1).empty());
    ASSERT_TRUE(hintIsOver(flow));
    EXPECT_TRUE(flow.board().isCompleted(0));
    EXPECT_EQ(flow.board().path(0), flow.board().solution(0));
    // The finger that came down during the hint draws nothing even now; the next one does.
    for (const int cell : second) {
        engine().input().fingerMoved(1, flow.view()->toScreen(flow.centerOf(cell)));
        driver().step();
    }
    engine().input().fingerUp(1, flow.view()->toScreen(flow.centerOf(second.back())));
    driver().step();
    EXPECT_TRUE(flow.board().path(1).empty());
    players::dragThrough(*this, second);
    EXPECT_TRUE(flow.board().isCompleted(1));
}

TEST_F(FlowGame, ASecondFingerTakesTheDragOverAndTheFirstDrawsNoMore) {
    ActivityFlow& flow = open(1, 1);
    const std::vector<int> first = flow.board().solution(0), second = flow.board().solution(1);
    const auto at = [&](int cell) { return flow.view()->toScreen(flow.centerOf(cell)); };
    players::dragThrough(*this, {first[0]}, false, 1);
    players::dragThrough(*this, {second[0]}, false, 2);
    // Finger 1 runs along its whole line after finger 2 came down. Neither path may grow, as that
    // finger no longer owns the drag.
    for (const int cell : first) {
        engine().input().fingerMoved(1, at(cell));
        driver().step();
    }
    EXPECT_TRUE(flow.board().path(0).empty());
    EXPECT_TRUE(flow.board().path(1).empty());
    // Lifting the first finger must not end the drag of the second, which goes on to complete its
    // line.
    engine().input().fingerUp(1, at(first.back()));
    for (const int cell : second) {
        engine().input().fingerMoved(2, at(cell));
        driver().step();
    }
    EXPECT_TRUE(flow.board().isCompleted(1));
}

TEST_F(FlowGame, NoHintIsGivenOnceTheyAreUsedUpOrEveryPathIsJoined) {
    ActivityFlow& flow = open(1, 1);
    // Three taps each complete a line. The fourth finds no hints left, so three completed lines
    // and "x0" are the end state.
    for (int hint = 0; hint < 4; ++hint) {
        tapOn({.id = "hint"});
        ASSERT_TRUE(hintIsOver(flow));
    }
    EXPECT_EQ(flow.board().completedCount(), 3);
    EXPECT_TRUE(find({.text = "x0"}));
}

TEST_F(FlowGame, ThePartPageLeadsToALevelPageOfEveryLevelOfThePart) {
    ASSERT_TRUE(app().packManager().SetCurrentPackName(consts::FlowPackName));
    gotoScene(consts::flowPackSelectScreenName);
    ASSERT_TRUE(waitFor({.id = "pack5"}, 5s));
    EXPECT_EQ(findAll({.text = "0/120"}).size(), 5U);
    tapOn({.id = "pack3"});
    ASSERT_TRUE(waitForScene(consts::LevelSelectScreenName, 5s));
    EXPECT_EQ(app().character().currentGameZone(), Zone::subPack(3));
    ASSERT_TRUE(waitFor({.id = "level1"}, 5s));
    for (const char* title : {"5x5", "6x6", "10x10"}) EXPECT_TRUE(find({.text = title})) << title;

    const Bounds screen = Bounds::around(app().state().center, {app().state().screenW, app().state().screenH});
    // The last level starts out off the screen, which shows that the page turns below are what
    // bring it in.
    EXPECT_FALSE(screen.contains(find({.id = "level120"})->toScreen()));
    const Vec2 from = app().state().center + Vec2{300, 250};
    for (int page = 2; page <= 6; ++page) {
        driver().drag(from, from - Vec2{500, 0}, 200ms);
        wait(1s);
        // With twenty levels to a page, the last one of each is checked: 40 on page 2, up to 120
        // on page 6.
        EXPECT_TRUE(screen.contains(find({.id = "level" + std::to_string(page * 20)})->toScreen())) << page;
    }
    tapOn({.id = "level120"});
    EXPECT_TRUE(waitForScene("activityFlowLevel120", 5s)) << "is in " << sceneName();
    EXPECT_EQ(app().character().currentGameZone(), Zone::subPack(3));
    tapOn({.id = "back"});
    EXPECT_TRUE(waitForScene(consts::LevelSelectScreenName, 5s));
}

}  // namespace
}  // namespace plimble
