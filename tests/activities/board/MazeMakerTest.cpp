#include "activities/board/maze/MazeBoard.h"
#include "activities/board/maze/MazeFiles.h"
#include "activities/board/maze/MazeMaker.h"
#include "activities/board/maze/Walls.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "app/documents/BgManager.h"
#include "app/json/Json.h"
#include "app/profiles/Character.h"
#include "drive/Driver.h"
#include "engine/device/Device.h"
#include "engine/render/Bitmap.h"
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
    EXPECT_EQ(mazeCorners({0, 0, 1024, 742}, {164, 158}, {96, 96}, 78).player, (Vec2{160, 79}))
        << "beside the back button";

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

    /// Where a new board's figure of the size of the largest board starts: beside the back button.
    Vec2 figureStart() {
        return mazeCorners(app().state().safeArea(), {164, 158}, {96, 96}, find({.id = "back"})->bounds().right + 8)
            .player;
    }

    /// Along the top line of the small lattice, from its second node to its fifth.
    void drawRun(double y = 131) { driver().drag({128, y}, {416, y}, 300ms); }

    /// A photo of the user's of one kind, as the photo page saves them.
    void writePhoto(const std::string& path, int width = 64) {
        documents.write(path, Bitmap(width, width, Color{0.2, 0.6, 0.9}).encode(imageFormatOf(path)));
    }

    /// Opens the picture page for one of the main page's steps.
    void openPictures(const char* step) {
        gotoScene(consts::MazeCreateSceneName);
        ASSERT_TRUE(waitFor({.id = step}, 3s));
        tapOn({.id = step});
        ASSERT_TRUE(waitFor({.id = "addPicture"}, 3s));
        wait(600ms);  // the strip slides to its first page
    }

    /// Swipes the grid on to its next page.
    void nextPage() {
        const Vec2 from = app().state().center + Vec2{300, -30};
        driver().drag(from, from - Vec2{400, 0}, 200ms);
        wait(600ms);
    }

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
    const std::optional<CreationId> first = app().state().newMaze->name;
    EXPECT_TRUE(first);
    EXPECT_EQ(app().state().newMaze->size, SizeOption::Expert);
    // A second maze begun within the same second is named apart from the first.
    newMaze();
    gotoScene(consts::MazeCreateSceneName);
    ASSERT_TRUE(waitFor({.text = "Make a maze"}, 3s));
    EXPECT_NE(app().state().newMaze->name, first);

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
    const Vec2 start = figureStart();
    tapOn({.id = "go"});
    wait(400ms);  // the thumbnail, the maze and the way to the hub

    const auto maze = saved();
    ASSERT_TRUE(maze && maze->player && maze->home);
    EXPECT_THAT(maze->maze, ElementsAre(MazeWall{{128, 131}, {416, 131}}));
    EXPECT_EQ(maze->player->position(), start);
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
// A new maze's figure and home start clear of the buttons along the top, on every board and window, so that grabbing
// the figure never presses back.
TEST_F(MazeMaker, ANewMazesFigureAndHomeStartClearOfTheButtons) {
    for (const Size window : {Size{1024, 742}, Size{1920, 1080}, Size{800, 1000}}) {
        for (const SizeOption size : {SizeOption::Starter, SizeOption::Advanced, SizeOption::Expert}) {
            SCOPED_TRACE(testing::Message() << window.width << "x" << window.height << " board " << int(size));
            engine().resize(window);
            fill(newMaze());
            app().state().newMaze->size = size;
            openBoard();
            const Ref<> player = find({.id = "player"}), home = find({.id = "home"});
            ASSERT_TRUE(player && home);
            for (const char* button : {"back", "erase", "go"}) {
                const Bounds at = find({.id = button})->bounds();
                EXPECT_FALSE(at.overlaps(player->bounds())) << button;
                EXPECT_FALSE(at.overlaps(home->bounds())) << button;
            }
            EXPECT_TRUE(app().state().visible().contains(player->bounds()));
        }
    }
}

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

// Each operation of the thumbnail's write and then the maze's failed in turn: a save that fails leaves the earlier
// files whole and the board as it was, and says so; one that still succeeds (a failure once a file is whole) goes on.
TEST_F(MazeMaker, AFailedSaveKeepsTheEarlierFileAndTheBoardAndSaysSo) {
    const std::string file = "maze/maze" + std::to_string(kName) + ".json";
    const std::string thumb = "maze/m" + std::to_string(kName) + ".jpg";
    int failures = 0;
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(operation);
        fill(newMaze("edit"));
        MazeRecord& maze = *app().state().newMaze;
        maze.maze = {{{32, 35}, {128, 35}}};
        ASSERT_TRUE(mazeFiles::saveMaze(engine().storage(), maze));
        const std::string old = documents.read(file);
        documents.write(thumb, Bitmap(8, 8, Color{1, 1, 1}).encode(ImageFormat::Jpeg));
        const std::string oldThumb = documents.read(thumb);

        ASSERT_NO_FATAL_FAILURE(openBoard());
        drawRun();
        tapOn({.id = "go"});
        {
            const FailingDisk disk(operation);
            wait(300ms);
            if (!disk.hasFailed()) break;
        }
        EXPECT_TRUE(Bitmap::decode(documents.read(thumb))) << "the thumbnail is old or new, never torn";
        if (!engine().alerts().current()) {
            EXPECT_EQ(saved()->maze.size(), 2U) << "saved, though an operation failed";
            EXPECT_NE(documents.read(thumb), oldThumb) << "a maze saved has its new picture";
            continue;
        }
        ++failures;
        EXPECT_EQ(documents.read(file), old);
        EXPECT_EQ(engine().alerts().current()->title, "Can't save maze");
        ASSERT_TRUE(engine().alerts().answer(1));
        EXPECT_TRUE(find({.id = "erase"}));

        // A second try succeeds, with the wall drawn before the failure.
        tapOn({.id = "go"});
        wait(400ms);  // the thumbnail, the maze and the way to the hub
        EXPECT_EQ(saved()->maze.size(), 2U);
        EXPECT_NE(documents.read(thumb), oldThumb);
    }
    EXPECT_GE(failures, 2) << "the thumbnail's write and the maze's";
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

TEST_F(MazeMaker, APictureIsChosenByItsNumberOrByItsPhotosId) {
    writePhoto("player/mplayer1690000000.png");
    newMaze();
    ASSERT_NO_FATAL_FAILURE(openPictures("selectPlayer"));
    // The built-in figures come first; only the photo has a trash button, and no picture has an edit button.
    ASSERT_TRUE(find({.asset = "mplayer1"}));
    EXPECT_EQ(findAll({.id = "trash"}).size(), 1U);
    EXPECT_FALSE(find({.id = "edit"}));
    tapOn({.asset = "mplayer3"});
    ASSERT_TRUE(waitForScene(consts::MazeCreateSceneName, 3s));
    ASSERT_TRUE(waitFor({.id = "selectHome"}, 3s));
    const MazeRecord& maze = *app().state().newMaze;
    ASSERT_TRUE(maze.player);
    EXPECT_EQ(maze.player->id, Scalar(std::string("3")));
    EXPECT_TRUE(maze.player->isPreDefined);
    EXPECT_EQ(findAll({.asset = "vsign"}).size(), 2U);

    // On a wider screen, a page holds four figures.
    ASSERT_NO_FATAL_FAILURE(openPictures("selectPlayer"));
    const auto onScreen = [&](const char* asset) {
        return app().state().visible().contains(find({.asset = asset})->bounds());
    };
    EXPECT_FALSE(onScreen("mplayer4"));
    engine().resize({1920, 1080});
    ASSERT_TRUE(waitFor({.id = "addPicture"}, 3s));
    wait(600ms);
    EXPECT_TRUE(onScreen("mplayer4"));
    engine().resize({1024, 742});
    ASSERT_TRUE(waitFor({.id = "addPicture"}, 3s));
    wait(600ms);

    // The tenth figure is the photo, on the fourth page of three; it stands in for the built-in one.
    for (int page = 1; page < 4; ++page) nextPage();
    ASSERT_TRUE(find({.id = "trash"}));
    tap(find({.id = "trash"})->bounds().center() + Vec2{-100, 100});
    ASSERT_TRUE(waitForScene(consts::MazeCreateSceneName, 3s));
    EXPECT_EQ(app().state().newMaze->player->id, Scalar(std::string("1690000000")));
    EXPECT_FALSE(app().state().newMaze->player->isPreDefined);

    // The backgrounds are a kind of their own, and the home another. Back changes nothing.
    ASSERT_NO_FATAL_FAILURE(openPictures("selectBG"));
    EXPECT_TRUE(find({.asset = "bg1"}));
    EXPECT_FALSE(find({.asset = "mplayer1"}));
    tapOn({.id = "back"});
    ASSERT_TRUE(waitForScene(consts::MazeCreateSceneName, 3s));
    EXPECT_FALSE(app().state().newMaze->bg);
    ASSERT_NO_FATAL_FAILURE(openPictures("selectBG"));
    tapOn({.asset = "bg2"});
    ASSERT_NO_FATAL_FAILURE(openPictures("selectHome"));
    tapOn({.asset = "home1"});
    ASSERT_TRUE(waitForScene(consts::MazeCreateSceneName, 3s));
    EXPECT_EQ(app().state().newMaze->bg->id, Scalar(std::string("2")));
    EXPECT_EQ(app().state().newMaze->home->id, Scalar(std::string("1")));
}

// A new maze whose figure's photo is erased opens on the board without it, and is saved with the figure's corner, so
// that the maze game has a start.
TEST_F(MazeMaker, AnErasedPhotoIsDeletedAndTheMazeStillHasAStart) {
    writePhoto("player/mplayer1690000000.png");
    MazeRecord& maze = newMaze();
    fill(maze);
    maze.player = MazePicture{.id = std::string("1690000000"), .isPreDefined = false};
    ASSERT_NO_FATAL_FAILURE(openPictures("selectPlayer"));
    for (int page = 1; page < 4; ++page) nextPage();
    ASSERT_TRUE(find({.id = "trash"}));
    const Vec2 trash = find({.id = "trash"})->bounds().center();
    tap(trash);
    tap(trash);  // the same press again, while the picture vanishes, does nothing more
    wait(500ms);
    EXPECT_FALSE(documents.has("player/mplayer1690000000.png"));
    EXPECT_FALSE(find({.id = "trash"}));
    EXPECT_EQ(sceneName(), consts::PictureSelectScreenName);

    ASSERT_NO_FATAL_FAILURE(openBoard());
    ASSERT_TRUE(engine().alerts().current());
    EXPECT_EQ(engine().alerts().current()->title, "Can't find image");
    ASSERT_TRUE(engine().alerts().answer(1));
    drawRun();
    const Vec2 start = figureStart();
    tapOn({.id = "go"});
    wait(400ms);  // the thumbnail, the maze and the way to the hub
    const auto kept = saved();
    ASSERT_TRUE(kept && kept->player && kept->home);
    EXPECT_EQ(kept->player->position(), start);
    EXPECT_EQ(kept->player->id, Scalar(std::string("1690000000")));
}

TEST_F(MazeMaker, APhotoIsShownOverThePageAndEachOneKeptIsANewPictureOfItsKind) {
    newMaze().TypeToShow = &app().consts().fileTypes.mazeHome;
    gotoScene(consts::AddPhotoScreenName);
    ASSERT_TRUE(waitFor({.id = "takePhoto"}, 3s));
    tapOn({.id = "takePhoto"});
    ASSERT_TRUE(engine().alerts().current());
    EXPECT_EQ(engine().alerts().current()->title, "Can't take photo");
    ASSERT_TRUE(engine().alerts().answer(1));

    // Looked at and put back, the library brings nothing.
    tapOn({.id = "loadPhoto"});
    ASSERT_TRUE(waitFor({.id = "photoPicker"}, 3s));
    pressBack();
    wait(100ms);
    EXPECT_FALSE(find({.id = "keepPhoto"}));

    const std::string photo =
        documents.write("camera/me.png", Bitmap(300, 200, Color{1, 0, 0}).encode(ImageFormat::Png));
    const auto takeAndKeep = [&](const char* source) {
        ASSERT_TRUE(engine().device().setNextPhoto(photo));
        tapOn({.id = source});
        ASSERT_TRUE(waitFor({.id = "keepPhoto"}, 3s));
        tapOn({.id = "keepPhoto"});
        wait(200ms);
    };
    ASSERT_TRUE(engine().device().setNextPhoto(photo));
    tapOn({.id = "loadPhoto"});
    ASSERT_TRUE(waitFor({.id = "takeAnother"}, 3s));
    EXPECT_TRUE(app().state().visible().contains(find({.id = "keepPhoto"})->bounds()));
    ASSERT_NO_FATAL_FAILURE(takeAndKeep("takeAnother"));  // the camera, this time
    ASSERT_NO_FATAL_FAILURE(takeAndKeep("takePhoto"));    // within the same second
    EXPECT_FALSE(find({.id = "keepPhoto"}));
    ASSERT_TRUE(find({.id = "takePhoto"}));

    const std::vector<Thumbnail> pictures = app().bgManager().getThumbnails(app().consts().fileTypes.mazeHome);
    ASSERT_EQ(pictures.size(), 6U + 2U);
    EXPECT_NE(pictures[6].id, pictures[7].id);
    for (std::size_t i = 6; i < pictures.size(); ++i) {
        const Thumbnail& picture = pictures[i];
        EXPECT_EQ(picture.size.width, 64) << picture.fileName;
        EXPECT_GT(Bitmap::load(documents / (picture.filePath + picture.fileName)).value().at(32, 20).r, 200);
    }
}

}  // namespace
}  // namespace plimble
