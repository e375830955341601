/*
 * Checks how maze records travel between JSON files and memory, and how stored walls and drawn
 * paths become shapes on the board. The fixture's tests mostly write a file into the documents
 * folder, load it through the engine's storage and compare the record, or save a record and read
 * the file again. The wall tests at the end need no engine and hand points straight to WallLayout.
 * Refused paths and failed saves show up as an empty optional or as false.
 */
#include <cmath>

#include "activities/board/maze/MazeFiles.h"
#include "activities/board/maze/Walls.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/FileTypes.h"
#include "app/json/Fields.h"
#include "support/EngineTest.h"
#include "support/FailingDisk.h"

namespace plimble {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Optional;

class MazeFiles : public EngineTest {
protected:
    const Storage& storage() { return engine.storage(); }
    // Chains two steps: mazeFile picks the path, or gives nothing for an id it refuses, and
    // loadMaze takes that optional as it is. With neither pack nor size, id 5 is read from
    // maze/maze5.json.
    std::optional<MazeRecord> load(const std::string& id, std::optional<File> pack, std::optional<SizeOption> size) {
        return mazeFiles::loadMaze(storage(), mazeFiles::mazeFile(id, pack, size));
    }
};

/// As the maze maker writes one: its picture numbers as texts, its colours from its palette.
constexpr const char* kMadeMaze = R"({"name": 1700000000, "size": 2, "mode": "edit",
    "bg": {"id": "3", "isPreDefined": true},
    "player": {"id": "2", "isPreDefined": true, "x": 64, "y": 83},
    "home": {"id": 1699999999, "isPreDefined": false, "x": 928, "y": 659},
    "fillColor": [1, 0.5, 0], "strokeColor": [0.1, 0.2, 0.3],
    "maze": [[32, 19, 992, 19], [96, 83, 160, 147], [160, 147, 160, 403]]})";

TEST_F(MazeFiles, AMazeComesBackFromItsFileAsItWasSaved) {
    documents.write("maze/maze1700000000.json", kMadeMaze);
    const auto made = load("1700000000", std::nullopt, std::nullopt);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->size, SizeOption::Advanced);
    EXPECT_EQ(made->player->idText(), "2");
    EXPECT_EQ(made->home->idText(), "1699999999");
    // Four numbers make one wall, start before end: [96, 83, 160, 147] becomes (96, 83) to (160,
    // 147).
    EXPECT_THAT(made->maze, ElementsAre(MazeWall{{32, 19}, {992, 19}}, MazeWall{{96, 83}, {160, 147}},
                                        MazeWall{{160, 147}, {160, 403}}));

    MazeRecord copy = *made;
    copy.name = CreationId(1700000001);
    ASSERT_TRUE(mazeFiles::saveMaze(storage(), copy));
    // Both sides go through the parser, so spacing does not count, but a lost field or a text id
    // turned into a number would show. The name is the one difference allowed.
    EXPECT_EQ(Json::parse(documents.read("maze/maze1700000001.json")).text(),
              Json::parse(kMadeMaze).set("name", Json(Scalar{std::int64_t{1700000001}})).text());
}

TEST_F(MazeFiles, PackMazesLieInTheirSizeFolderAndTheUsersInOneFolder) {
    const File pack = File::document("packs/zubomaze");
    // The size picks the folder: Advanced reads from medium, Starter from large and Expert from
    // small.
    EXPECT_THAT(mazeFiles::mazeFile("3", pack, SizeOption::Advanced),
                Optional(File::document("packs/zubomaze/maze/medium/maze3.json")));
    EXPECT_THAT(mazeFiles::mazeFile("7", pack, SizeOption::Starter),
                Optional(File::document("packs/zubomaze/maze/large/maze7.json")));
    // The level ref marks the maze as the user's, so the pack passed beside it has no say in the
    // path.
    EXPECT_THAT(mazeFiles::mazeFile(MazeLevelRef{"12", false, std::nullopt}, pack),
                Optional(File::document("maze/maze12.json")));
    // An id becomes part of a path, so an empty one, or one with a slash that could lead
    // elsewhere, gives no file.
    for (const char* id : {"", "/../../settings", "../x", "a/b"}) {
        EXPECT_FALSE(mazeFiles::mazeFile(id, pack, SizeOption::Expert)) << id;
    }

    // What is missing is an empty maze, and what is no maze is nothing.
    EXPECT_THAT(load("99", std::nullopt, std::nullopt),
                Optional(testing::Field(&MazeRecord::maze, testing::IsEmpty())));
    // This parses, but as a list and not an object. It gives no record, unlike a missing file,
    // which gives an empty one.
    documents.write("maze/maze5.json", "[1, 2]");
    EXPECT_FALSE(load("5", std::nullopt, std::nullopt));

    const auto thumbs = mazeFiles::thumbnails(pack, FileTypes{}.mazeThumb, SizeOption::Expert, 36, {256, 172});
    ASSERT_EQ(thumbs.size(), 36U);
    EXPECT_EQ(thumbs.back().file, File::document("packs/zubomaze/maze/small/maze36.jpg"));
}

TEST_F(MazeFiles, AFailedSaveIsReportedAndKeepsTheOldFile) {
    documents.write("maze/maze1700000000.json", kMadeMaze);
    MazeRecord record = *load("1700000000", std::nullopt, std::nullopt);
    record.maze.push_back({{0, 0}, {48, 0}});
    const std::string old = documents.read("maze/maze1700000000.json");

    bool failedOnce = false;
    // Round n makes the nth disk operation of the save fail. The loop ends with the first round in
    // which the save finishes before reaching operation n, so a save that gains steps is still
    // covered.
    for (int operation = 1;; ++operation) {
        bool saved = false;
        {
            // The failing disk lives only inside this block; the reads and the restoring write
            // below need a working one again.
            const FailingDisk disk(operation);
            saved = mazeFiles::saveMaze(storage(), record);
            if (!disk.hasFailed()) break;
        }
        failedOnce = failedOnce || !saved;
        if (!saved) {
            EXPECT_EQ(documents.read("maze/maze1700000000.json"), old) << operation;
        }
        documents.write("maze/maze1700000000.json", old);
    }
    // Without this, a save that touched no disk operation would leave the loop in its first round
    // and pass unnoticed.
    EXPECT_TRUE(failedOnce);

    record.name = CreationId("../../escape");
    EXPECT_FALSE(mazeFiles::saveMaze(storage(), record));
    record.name.reset();
    EXPECT_FALSE(mazeFiles::saveMaze(storage(), record));
}

// The physics cannot hold a wall or a figure so far off, and the screen would never show it.
TEST_F(MazeFiles, AWallOrAPlaceFarOffTheBoardIsLeftOut) {
    // One far coordinate drops the whole wall, while a figure loses just that coordinate: the
    // player's x of 1e30 goes and its y of 83 stays. The wall from (-1024, -742) to (2048, 1484)
    // is still near enough to be kept.
    documents.write("maze/maze9.json", R"({"player": {"id": 1, "x": 1e30, "y": 83},
        "home": {"id": 1, "x": -2000, "y": 659}, "maze": [[32, 35, 1e30, 35], [32, 2147483647, 32, 83], [-1024, -742, 2048, 1484], [32, 35, 80, 35]]})");
    const auto maze = load("9", std::nullopt, std::nullopt);
    ASSERT_TRUE(maze);
    EXPECT_THAT(maze->maze, ElementsAre(MazeWall{{-1024, -742}, {2048, 1484}}, MazeWall{{32, 35}, {80, 35}}));
    EXPECT_FALSE(maze->player->x);
    EXPECT_EQ(maze->player->y, 83);
    EXPECT_FALSE(maze->home->x);
}

TEST_F(MazeFiles, ColoursAreListsReadAs255OrAsOne) {
    // A missing list and one with too few channels both fall back to the given default.
    const Color defaults[] = {mazeColor(std::nullopt, consts::ColorWhiteDim),
                              mazeColor(std::vector{0.5}, consts::ColorBlackDim)};
    EXPECT_DOUBLE_EQ(defaults[0].r, 0.941);
    EXPECT_DOUBLE_EQ(defaults[1].g, 0.059);

    // Channels above 1 mark a list that counts to 255, so 128 becomes 128 / 255, about 0.502. The
    // list below stays within 1 and is taken as it stands.
    const Color wide = mazeColor(std::vector<double>{255, 128, 0}, {});
    EXPECT_DOUBLE_EQ(wide.r, 1);
    EXPECT_THAT(wide.g, DoubleNear(0.502, 5e-4));
    EXPECT_DOUBLE_EQ(wide.b, 0);
    const Color plain = mazeColor(std::vector<double>{1, 0.5, 0}, {});
    EXPECT_DOUBLE_EQ(plain.r, 1);
    EXPECT_DOUBLE_EQ(plain.g, 0.5);
}

TEST_F(MazeFiles, PicturesAreNamedByKindAndTheChristmasPackShowsItsOwn) {
    MazeRecord record = *decoded<std::optional<MazeRecord>>(Json::parse(kMadeMaze));
    // Ids may be numbers or texts; both forms must lead to the same kind of picture name.
    record.bg->id = std::int64_t{1};
    record.player->id = std::string("1");
    record.home = {.id = std::int64_t{1}, .isPreDefined = true};
    const FileTypes types;

    // The same id 1 gives bg8, mplayer6 and home4 in this pack, but bg1 in the other. The record's
    // size is still Advanced here, hence the smaller figure of 128 by 124.
    const auto winter = mazeFiles::mazePictures(record, types, "christmasmaze", {1280, 742});
    EXPECT_EQ(winter.bg->assetId, "bg8");
    EXPECT_EQ(winter.player->assetId, "mplayer6");
    EXPECT_EQ(winter.home->assetId, "home4");
    EXPECT_EQ(winter.player->size, Size(128, 124));
    EXPECT_EQ(winter.home->size, Size(64, 64));

    record.size = SizeOption::Expert;
    record.player = {.id = std::int64_t{1699999999}, .isPreDefined = false};
    record.home = {.id = std::string("../../settings"), .isPreDefined = false};
    const auto plain = mazeFiles::mazePictures(record, types, "zubomaze", {1280, 742});
    EXPECT_EQ(plain.bg->assetId, "bg1");
    EXPECT_EQ(plain.player->name(), "player/mplayer1699999999.png");
    EXPECT_EQ(plain.player->size, Size(164, 158));
    EXPECT_FALSE(plain.home->file);  // refused: it would lead out of its folder

    // An empty record, as a missing file gives, has no pictures to show.
    EXPECT_FALSE(mazeFiles::mazePictures(MazeRecord{}, types, "zubomaze", {1280, 742}).player);
}

TEST(Walls, BarsAreTheWallAndEightUnitsLongerOrTwoWhenSlanted) {
    std::vector<WallShape> walls;
    // The walls form a chain of one level, one upright and three slanted pieces. Their order
    // matters, because a slanted wall takes its mark from the wall before it.
    WallLayout::appendAll(walls, {{{32, 35}, {80, 35}},
                                  {{80, 35}, {80, 83}},
                                  {{80, 83}, {128, 131}},
                                  {{128, 131}, {176, 83}},
                                  {{176, 83}, {128, 35}}});
    // From 32 to 80 is 48 units, and 8 more make 56; the centre is the midpoint, (32 + 80) / 2 =
    // 56.
    EXPECT_DOUBLE_EQ(walls[0].length, 56);
    EXPECT_DOUBLE_EQ(walls[0].rotation, 90);
    EXPECT_EQ(walls[0].centre, Vec2(56, 35));
    EXPECT_EQ(walls[1].verticalMul, -1);
    EXPECT_DOUBLE_EQ(walls[1].rotation, 90 - 270);

    // Each slanted wall keeps the mark of the one before, and is moved by it along both axes.
    EXPECT_THAT(walls[2].length, DoubleNear(67.88 + 2, 0.01));
    EXPECT_EQ(walls[2].verticalMul, -1);
    EXPECT_EQ(walls[2].centre, Vec2(104 - 1, 107 + 1));  // 315°: (mark, −mark) with the mark −1
    EXPECT_EQ(walls[3].centre, Vec2(152 - 1, 107 - 1));  // 45°
    EXPECT_EQ(walls[4].centre, Vec2(152 + 1, 59 - 1));   // 135°: (−mark, mark)
    EXPECT_EQ(WallShape::outlineWidth - WallShape::barWidth, 4);
}

TEST(Walls, ADrawnPathBecomesAWallForEachRunAndSlant) {
    const auto walls = [](std::vector<Vec2> points) { return WallLayout::wallsAlong(points, true); };
    const Vec2 a{0, 0}, b{48, 0}, c{96, 0}, d{96, 48}, e{96, 96}, f{48, 96};
    // b lies inside the level run from a to c and is dropped; d stays a point of its own between c
    // and e.
    EXPECT_THAT(WallLayout::turningPoints({a, b, c, d, e, f}), ElementsAre(a, c, d, e, f));
    EXPECT_THAT(walls({a, b, c, d, e, f}), ElementsAre(MazeWall{a, c}, MazeWall{c, d}, MazeWall{d, e}, MazeWall{e, f}));

    const Vec2 down1{48, 48}, down2{96, 96};
    // Slanted steps are not joined, even when they continue in one line.
    EXPECT_THAT(walls({a, down1, down2}), ElementsAre(MazeWall{a, down1}, MazeWall{down1, down2}));

    const Vec2 slant{96, 48}, below{96, 96}, bottom{96, 144};
    EXPECT_THAT(walls({a, b, slant, below, bottom}),
                ElementsAre(MazeWall{a, b}, MazeWall{b, slant}, MazeWall{slant, bottom}));

    EXPECT_TRUE(walls({a}).empty());
    // With false, level steps stay apart as well: a to c gives two walls, where true would give
    // one.
    EXPECT_THAT(WallLayout::wallsAlong({a, b, c}, false), ElementsAre(MazeWall{a, b}, MazeWall{b, c}));
}

}  // namespace
}  // namespace plimble
