#include "activities/board/maze/MazeBoard.h"
#include "activities/board/maze/MazeFiles.h"
#include "activities/board/maze/MazeMaker.h"
#include "activities/board/maze/Walls.h"
#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "app/json/Json.h"
#include "app/profiles/Character.h"
#include "drive/Driver.h"
#include "engine/widgets/Alerts.h"
#include "harness/AppTest.h"
#include "support/FailingDisk.h"

namespace plimble {
namespace {

using testing::ElementsAre;

TEST(MazeLatticeTest, EachSizeIsCentredAndPointsSnapToTheNearestNodeBeyondTheDotsToo) {
    const MazeLattice large = MazeLattice::of(SizeOption::Starter, consts::designSize);
    EXPECT_EQ(large.origin, (Vec2{32, 35}));
    EXPECT_EQ(MazeLattice::of(SizeOption::Advanced, consts::designSize).origin, (Vec2{32, 19}));
    const MazeLattice small = MazeLattice::of(SizeOption::Expert, consts::designSize);
    EXPECT_EQ(small.cell, 96);
    EXPECT_EQ(small.columns, 10);

    const struct {
        Vec2 point, node;
    } cases[] = {
        {{32, 35}, {32, 35}},      {{79, 82}, {32, 35}},       {{80, 83}, {128, 131}},  // halves go up
        {{-100, -90}, {-64, -61}}, {{1100, 800}, {1088, 803}},                          // beyond the dots
    };
    for (const auto& c : cases) EXPECT_EQ(small.snap(c.point), c.node) << c.point.x << "," << c.point.y;
}

TEST(MazeLatticeTest, AStrokeMakesWallsOnlyOnceItHasGoneACellAndARunIsOneWall) {
    const MazeLattice lattice = MazeLattice::of(SizeOption::Expert, consts::designSize);
    MazeStroke tap(lattice, {130, 130});
    EXPECT_FALSE(tap.makesWalls());

    // Wandering within a cell of the first node records no node, however far the finger goes.
    MazeStroke wander(lattice, {128, 131});
    for (int i = 0; i < 20; ++i) wander.moveTo({128.0 + (i % 2 ? 60 : -60), 131});
    EXPECT_FALSE(wander.makesWalls());
    EXPECT_EQ(wander.points().size(), 1U);

    MazeStroke run(lattice, {128, 131});
    for (double x = 128; x <= 128 + 4 * 96; x += 24) run.moveTo({x, 133});
    ASSERT_TRUE(run.makesWalls());
    EXPECT_THAT(WallLayout::wallsAlong(run.points(), true), ElementsAre(MazeWall{{128, 131}, {512, 131}}));
}

TEST(MazeLatticeTest, ASavedMazeAlwaysHasAStartAndAGoal) {
    const MazeCorners corners = mazeCorners({0, 0, 1024, 742}, {164, 158}, {96, 96});
    EXPECT_EQ(corners.player, (Vec2{82, 79}));
    EXPECT_EQ(corners.home, (Vec2{976, 694}));

    MazeRecord record;
    record.player = MazePicture{.id = std::int64_t{1699999999}, .isPreDefined = false};
    record.home = MazePicture{.x = 300, .y = 400};
    const std::vector<MazeWall> walls{{{32, 35}, {128, 35}}};
    // The player's photo was deleted, and no picture is shown: it takes its corner. The home keeps its saved place.
    const MazeRecord missing = completedMaze(record, std::nullopt, std::nullopt, corners, walls);
    EXPECT_EQ(missing.player->position(), corners.player);
    EXPECT_EQ(missing.home->position(), (Vec2{300, 400}));
    EXPECT_EQ(missing.maze, walls);

    const MazeRecord shown = completedMaze(record, Vec2{500, 500}, Vec2{600, 600}, corners, {});
    EXPECT_EQ(shown.player->position(), (Vec2{500, 500}));
    EXPECT_EQ(shown.home->position(), (Vec2{600, 600}));
    EXPECT_TRUE(shown.maze.empty());
}

class MazeMaker : public AppTest {
protected:
    static constexpr std::int64_t kName = 1700000000;

    MazeRecord& newMaze(const std::string& mode = "new") {
        auto& maze = app().state().newMaze;
        maze = std::make_shared<MazeRecord>();
        maze->mode = mode;
        return *maze;
    }

    void fill(MazeRecord& maze) {
        maze.name = CreationId(kName);
        maze.size = SizeOption::Expert;
        maze.bg = MazePicture{.id = std::string("2")};
        maze.player = MazePicture{.id = std::string("3")};
        maze.home = MazePicture{.id = std::string("1")};
        maze.fillColor = std::vector<double>{1, 0.361, 0};
        maze.strokeColor = std::vector<double>{0.059, 0.059, 0.059};
    }

    void openBoard() {
        gotoScene(consts::DrawBoardScreenName);
        ASSERT_TRUE(waitFor({.id = "erase"}, 3s));
    }

    /// Along the top line of the small lattice, from its second node to its fifth.
    void drawRun(double y = 131) { driver().drag({128, y}, {416, y}, 300ms); }

    std::optional<MazeRecord> saved() {
        return mazeFiles::loadMaze(engine().storage(), File::document("maze/maze" + std::to_string(kName) + ".json"));
    }
};

TEST_F(MazeMaker, TheGoButtonShowsOnlyWhenEveryStepIsDone) {
    newMaze();
    gotoScene(consts::MazeCreateSceneName);
    ASSERT_TRUE(waitFor({.text = "Make a maze"}, 3s));
    EXPECT_FALSE(find({.id = "go"}));
    EXPECT_EQ(findAll({.asset = "vsign"}).size(), 1U);
    EXPECT_TRUE(app().state().newMaze->name);
    EXPECT_EQ(app().state().newMaze->size, SizeOption::Expert);

    fill(newMaze("edit"));
    gotoScene(consts::MazeCreateSceneName);
    ASSERT_TRUE(waitFor({.id = "go"}, 3s));
    EXPECT_EQ(findAll({.asset = "vsign"}).size(), 5U);
}

TEST_F(MazeMaker, DrawnWallsArePlayableOnceSavedAndErasedNewestFirst) {
    fill(newMaze());
    ASSERT_NO_FATAL_FAILURE(openBoard());
    tapOn({.id = "erase"});  // nothing to erase
    drawRun();
    drawRun(227);
    tap({600, 500});  // a tap makes no wall
    tapOn({.id = "erase"});
    tapOn({.id = "go"});
    wait(400ms);  // the thumbnail, the maze and the way to the hub

    const auto maze = saved();
    ASSERT_TRUE(maze && maze->player && maze->home);
    EXPECT_THAT(maze->maze, ElementsAre(MazeWall{{128, 131}, {416, 131}}));
    EXPECT_EQ(maze->player->position(), mazeCorners(app().state().safeArea(), {164, 158}, {96, 96}).player);
    EXPECT_EQ(app().state().mazeSize, SizeOption::Expert);
    EXPECT_THAT(app().character().getCustomTypeLevels(MyCreationType::Maze), ElementsAre(CreationId(kName)));
    EXPECT_TRUE(documents.has("maze/m" + std::to_string(kName) + ".jpg"));

    // Edited, it shows its wall again and is saved under the same name without a second entry.
    MazeRecord edited = *maze;
    edited.mode = "edit";
    app().state().newMaze = std::make_shared<MazeRecord>(edited);
    ASSERT_NO_FATAL_FAILURE(openBoard());
    drawRun(323);
    tapOn({.id = "go"});
    wait(400ms);  // the thumbnail, the maze and the way to the hub
    EXPECT_THAT(saved()->maze, ElementsAre(MazeWall{{128, 131}, {416, 131}}, MazeWall{{128, 323}, {416, 323}}));
    EXPECT_EQ(app().character().getCustomTypeLevels(MyCreationType::Maze).size(), 1U);
}

// A board reached with no maze begun, as a link or the toddler may, saves its walls under an id of its own.
TEST_F(MazeMaker, ABoardOpenedOnItsOwnSavesUnderANewId) {
    app().state().newMaze.reset();
    ASSERT_NO_FATAL_FAILURE(openBoard());
    drawRun();
    tapOn({.id = "go"});
    wait(400ms);
    const std::vector<CreationId> mazes = app().character().getCustomTypeLevels(MyCreationType::Maze);
    ASSERT_EQ(mazes.size(), 1U);
    EXPECT_TRUE(documents.has("maze/maze" + mazes[0].text + ".json"));
}

// A board begun on a wide screen that turns narrow keeps its way back and its go button in reach.
TEST_F(MazeMaker, TheBoardsCornerButtonsFollowTheScreenAsItTurns) {
    options.size = {1920, 1080};
    launch();
    ASSERT_NO_FATAL_FAILURE(openBoard());
    engine().resize({1024, 742});
    wait(100ms);
    for (const char* button : {"back", "go"}) {
        EXPECT_TRUE(app().state().visible().contains(find({.id = button})->bounds())) << button;
    }
    tapOn({.id = "back"});
    EXPECT_TRUE(waitForScene(consts::MazeCreateSceneName));
}

TEST_F(MazeMaker, AFailedSaveKeepsTheEarlierFileAndTheBoardAndSaysSo) {
    fill(newMaze("edit"));
    MazeRecord& maze = *app().state().newMaze;
    maze.maze = {{{32, 35}, {128, 35}}};
    ASSERT_TRUE(mazeFiles::saveMaze(engine().storage(), maze));
    const std::string old = documents.read("maze/maze" + std::to_string(kName) + ".json");

    ASSERT_NO_FATAL_FAILURE(openBoard());
    drawRun();
    tapOn({.id = "go"});
    wait(60ms);  // the thumbnail is written first
    {
        const FailingDisk disk(1);
        wait(200ms);
        ASSERT_TRUE(disk.hasFailed());
    }
    EXPECT_EQ(documents.read("maze/maze" + std::to_string(kName) + ".json"), old);
    ASSERT_TRUE(engine().alerts().current());
    EXPECT_EQ(engine().alerts().current()->title, "Can't save maze");
    ASSERT_TRUE(engine().alerts().answer(1));
    EXPECT_TRUE(find({.id = "erase"}));

    // A second try succeeds, with the wall drawn before the failure.
    tapOn({.id = "go"});
    wait(400ms);  // the thumbnail, the maze and the way to the hub
    EXPECT_EQ(saved()->maze.size(), 2U);
}

TEST_F(MazeMaker, ColoursDroppedWithinThreeQuartersOfASwatchAreTakenAndGoKeepsWhatIsShown) {
    fill(newMaze("edit"));
    gotoScene(consts::SelectColorScreenName);
    ASSERT_TRUE(waitFor({.id = "color5"}, 3s));
    const auto swatchAt = [&](const char* id) { return find({.id = id})->position(); };
    const Vec2 fill = app().state().center + Vec2{-232, -110};
    const Vec2 outline = fill + Vec2{0, 220};
    const struct {
        const char* color;
        Vec2 to;
    } drops[] = {
        {"color5", fill + Vec2{75, 0}},       // orange, taken at exactly 75 units
        {"color13", outline + Vec2{0, -75}},  // light blue, taken
        {"color9", fill + Vec2{76, 0}},       // purple, too far from both: it goes back
    };
    for (const auto& drop : drops) {
        driver().drag(swatchAt(drop.color), drop.to, 200ms);
        wait(300ms);
    }
    tapOn({.id = "go"});
    ASSERT_TRUE(waitForScene(consts::MazeCreateSceneName, 3s));
    const MazeRecord& maze = *app().state().newMaze;
    const auto channels = [](Color color) { return std::vector<double>{color.r, color.g, color.b}; };
    EXPECT_EQ(maze.fillColor, channels(SelectColorPage::palette()[4]));
    EXPECT_EQ(maze.strokeColor, channels(SelectColorPage::palette()[12]));

    // Without a drag, "go" keeps the page's own start, whatever the maze held.
    gotoScene(consts::SelectColorScreenName);
    ASSERT_TRUE(waitFor({.id = "go"}, 3s));
    tapOn({.id = "go"});
    ASSERT_TRUE(waitForScene(consts::MazeCreateSceneName, 3s));
    EXPECT_EQ(app().state().newMaze->fillColor, channels(SelectColorPage::palette()[1]));
    EXPECT_EQ(app().state().newMaze->strokeColor, channels(SelectColorPage::palette()[0]));
}

}  // namespace
}  // namespace plimble
