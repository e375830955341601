/*
 * Plays whole mazes through the running app: packs are downloaded, levels opened, and the figure
 * is dragged by simulated fingers while the physics steps. Most tests write a small maze file,
 * make it the sole available level and start it through the driver, then watch positions, bodies,
 * sounds or scenes. The fixture's helpers do this setup and look up what is on the board. Time
 * moves on through waits and driver steps, so the order of input, step and check matters.
 */
#include <cmath>

#include "activities/board/mazegame/ActivityMaze.h"
#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scenes/SceneManager.h"
#include "engine/widgets/Alerts.h"
#include "harness/players/MazePlayer.h"
#include "harness/players/PicturePlayer.h"

namespace plimble {
namespace {

using testing::ElementsAre;

// The same number stands as the name inside the maze texts below, so file name and content agree.
constexpr const char* kUserMaze = "1700000000";

class MazeGame : public AppTest {
protected:
    // The wait ends when the download stops, whether it worked or not, so the status is checked
    // afterwards. A failed ASSERT leaves just this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void download(const std::string& pack) {
        PackManager& packs = app().packManager();
        packs.getRemotePack(pack);
        ASSERT_TRUE(waitUntil([&] { return !packs.isDownloading(pack); }));
        ASSERT_EQ(packs.findEntry(pack)->status, PackStatus::Available);
    }

    /// Plays one of the user's mazes, written as the maze maker writes them, in the pack's frame.
    void playUsersMaze(const std::string& file) {
        ASSERT_NO_FATAL_FAILURE(download("zubomaze"));
        documents.write(std::string("maze/maze") + kUserMaze + ".json", file);
        // The list holds this one maze, so playing level 1 opens it. File and list must both be in
        // place before the driver starts the level.
        app().state().availableMazes = {{kUserMaze, false, std::nullopt}};
        driver().play("zubomaze", 1);
        ASSERT_TRUE(waitFor({.id = "back"}, 2s));
    }

    /// Turns the level page to the next page, as a finger does.
    void turnPage() {
        // The finger goes from 200 units right of the centre to 200 left of it; the wait after it
        // lets the page come to rest.
        const Vec2 from = app().state().center + Vec2{200, 0};
        driver().drag(from, from - Vec2{400, 0}, 200ms);
        wait(800ms);
    }

    // The item must lie wholly within the visible area; a missing item counts as not on screen.
    bool isOnScreen(const Ref<>& item) { return item && app().state().visible().contains(item->bounds()); }

    // Null when the current scene is not a maze.
    ActivityMaze* maze() { return dynamic_cast<ActivityMaze*>(engine().scenes().current()); }

    /// The objects that a finger can reach, by id.
    std::vector<std::string> controls() {
        std::vector<std::string> ids;
        for (const Sighting& seen : driver().tree()) {
            if (seen.node->listens()) ids.push_back(seen.node->id());
        }
        return ids;
    }

    /// The treasures on the board, wherever they are.
    std::vector<Ref<>> treasures() {
        // The result is grouped by kind in the order of the list below, not by place on the board.
        std::vector<Ref<>> found;
        for (const char* kind : {"treasures", "heart", "coin", "fruits", "candies", "snacks"}) {
            for (const Ref<>& treasure : findAll({.id = kind})) found.push_back(treasure);
        }
        return found;
    }

    /// Every body in the world belongs to what the current scene shows.
    int bodiesShown(const Ref<>& node) {
        // Counts the node itself and then, if it is a group, its children in turn. Compared with
        // the world's body count, it reveals bodies that belong to no shown node.
        int count = app().physics().bodyOf(node) ? 1 : 0;
        if (const auto group = node.as<Group>()) {
            for (const Ref<>& child : group->children()) count += bodiesShown(child);
        }
        return count;
    }
};

/// A corridor one grid step wide, which leaves the figure 4 units to spare, with the figure in it.
constexpr const char* kCorridor = R"({"name": 1700000000, "size": 1, "mode": "edit",
    "bg": {"id": 1, "isPreDefined": true},
    "player": {"id": 1, "isPreDefined": true, "x": 536, "y": 563},
    "home": {"id": 1, "isPreDefined": true, "x": 920, "y": 59},
    "maze": [[512, 131, 512, 611], [560, 131, 560, 611], [512, 611, 560, 611]]})";

/// A board of the smallest grid with one upright wall across the middle, the figure left of it and the home far off
/// on the right, under the top border; a corner of two walls at the bottom left.
std::string wallFixture(double figureX = 400) {
    // std::to_string writes 400 as 400.000000, which JSON reads as the same number. One test
    // replaces the start of the player entry by its exact text, so its spacing must stay as it is.
    return R"({"name": 1700000000, "size": 1, "mode": "edit",
        "bg": {"id": 1, "isPreDefined": true},
        "player": {"id": 1, "isPreDefined": true, "x": )" +
           std::to_string(figureX) + R"(, "y": 371},
        "home": {"id": 1, "isPreDefined": true, "x": 920, "y": 59},
        "maze": [[512, 131, 512, 611], [128, 467, 128, 707], [128, 707, 416, 707]]})";
}

TEST_F(MazeGame, TheFirstAndLastMazesOfEachPackPlayOfflineAndLeadToTheNext) {
    for (const char* pack : {"zubomaze", "christmasmaze"}) {
        SCOPED_TRACE(pack);
        ASSERT_NO_FATAL_FAILURE(download(pack));
        for (const SizeOption size : {SizeOption::Starter, SizeOption::Expert}) {
            // The level page is built from the size and the current pack, so both are set before
            // the scene opens.
            app().state().mazeSize = size;
            ASSERT_TRUE(app().packManager().SetCurrentPackName(pack));
            gotoScene(consts::LevelSelectScreenName);
            ASSERT_TRUE(waitFor({.id = "level12"}, 2s));
            wait(600ms);
            // With six levels to a page, level 12 is on the second and cannot be tapped before the
            // page is turned.
            turnPage();
            ASSERT_TRUE(isOnScreen(find({.id = "level12"})));
            tapOn({.id = "level12"});
            ASSERT_EQ(app().state().availableMazes.size(), 12u);
            EXPECT_EQ(app().state().availableMazes[11].id, "12");
            EXPECT_EQ(app().state().availableMazes[11].size, size);
            ASSERT_TRUE(waitForScene("activityMazeLevel12", 5s)) << sceneName();

            app().state().activitiesPlayedInSession = 0;  // no prize in between
            players::finishPicture(*this);
            EXPECT_TRUE(app().character().IsCompletedItem(12, pack));
            ASSERT_TRUE(waitFor({.id = "go"}, 5s));
            wait(1500ms);
            tapOn({.id = "go"});
            // After the last maze of the size comes the first.
            ASSERT_TRUE(waitForScene("activityMazeLevel1", 5s)) << sceneName();
            players::finishPicture(*this);
            EXPECT_TRUE(app().character().IsCompletedItem(1, pack));
        }
    }
}

TEST_F(MazeGame, TheLevelPageShowsEveryMazeOfTheChosenSizeSixToAPageCoveredUntilFinished) {
    ASSERT_NO_FATAL_FAILURE(download("zubomaze"));
    ASSERT_TRUE(app().packManager().SetCurrentPackName("zubomaze"));
    app().state().mazeSize = SizeOption::Advanced;
    app().character().SetLevel(3);
    // Marks the level set just before, number 3, as finished; it is the one shown without a cover.
    app().character().SetCompletedItem();
    gotoScene(consts::LevelSelectScreenName);
    ASSERT_TRUE(waitFor({.id = "level12"}, 2s));
    wait(600ms);
    EXPECT_EQ(findAll({.asset = "stripPoint", .frame = 1}).size(), 2u);
    for (int page = 0; page < 2; ++page) {
        for (int level = 1; level <= 12; ++level) {
            const Ref<> item = find({.id = "level" + std::to_string(level)});
            ASSERT_TRUE(item) << level;
            // Integer division gives the page: level 6 has 5 / 6 = 0, the first page, and level 7
            // has 6 / 6 = 1, the second.
            EXPECT_EQ(isOnScreen(item), (level - 1) / 6 == page) << "level " << level << " on page " << page + 1;
            bool covered = false;
            for (const Ref<>& part : item.as<Group>()->children()) covered |= part->describe().asset == "placeholder";
            EXPECT_EQ(covered, level != 3) << level;
        }
        turnPage();
    }
    EXPECT_FALSE(find({.id = "level13"}));
}

TEST_F(MazeGame, AMissingOrBrokenMazeLeavesTheBackButtonAlone) {
    for (const std::string file : {"", "{not json", R"({"size": 1, "maze": []})"}) {
        SCOPED_TRACE(file);
        if (file.empty()) {
            ASSERT_NO_FATAL_FAILURE(download("zubomaze"));
            // Maze 77 is listed but no file is written for it, so this round meets a missing maze.
            // The other rounds find a file that does not parse, or one that parses but has no
            // figure and no home.
            app().state().availableMazes = {{"77", false, std::nullopt}};
            driver().play("zubomaze", 1);
            ASSERT_TRUE(waitFor({.id = "back"}, 2s));
        } else {
            ASSERT_NO_FATAL_FAILURE(playUsersMaze(file));
        }
        // Gives anything that might still appear the time to do so before the controls are
        // counted.
        wait(500ms);
        EXPECT_THAT(controls(), ElementsAre("back"));
        EXPECT_FALSE(find({.id = "player"}));
    }
}

TEST_F(MazeGame, AFigurePhotoThatIsGoneIsReportedAndLeavesNothingToMove) {
    std::string file = wallFixture();
    // 40 is the length of the text searched for, up to and including true; the position after it
    // is left alone. Changing the wording here or in wallFixture means changing both and the
    // count.
    file.replace(file.find(R"("player": {"id": 1, "isPreDefined": true)"), 40,
                 R"("player": {"id": 5, "isPreDefined": false)");
    ASSERT_NO_FATAL_FAILURE(playUsersMaze(file));
    const Alert* alert = engine().alerts().current();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Can't find image");
    EXPECT_EQ(alert->text, "Image player/mplayer5.png may have been deleted");
    EXPECT_THAT(alert->buttons, ElementsAre("OK"));
    ASSERT_TRUE(engine().alerts().answer(1));
    EXPECT_THAT(controls(), ElementsAre("back"));
}

TEST_F(MazeGame, AUsersMazeIsFinishedByDraggingTheFigureHome) {
    ASSERT_NO_FATAL_FAILURE(playUsersMaze(wallFixture()));
    app().state().activitiesPlayedInSession = 0;
    players::finishPicture(*this);
    EXPECT_TRUE(maze()->levelCompleted());
}

TEST_F(MazeGame, AFigurePushedAtAWallForSecondsNeverCrossesItAndSlidesAlong) {
    ASSERT_NO_FATAL_FAILURE(playUsersMaze(wallFixture()));
    const Ref<> figure = find({.id = "player"});
    const Ref<Group> board = figure->parent();
    // The figure's body is round and 12 units narrower than its listed size. Half of that is the
    // least distance its centre can have from a wall's face.
    const double radius = (consts::playerPhysicsSizes[SizeOption::Starter] - 12) / 2;
    // The wall's line is at x 512 and its near face 4 units to the left, at 508. With a radius of
    // 18, say, the centre would stop at 490.
    constexpr double kWallFace = 512 - 4;
    Input& input = engine().input();

    // The second round begins after three idle seconds, so a body that has gone to sleep must wake
    // and be stopped just the same.
    for (const bool rested : {false, true}) {
        SCOPED_TRACE(rested ? "after resting" : "at once");
        input.fingerDown(1, figure->toScreen());
        // Straight at the wall and beyond it, 10 units a frame, for three seconds.
        input.fingerMoved(1, board->toScreen({900, figure->y()}));
        double nearest = 1e9;
        // The finger moved once and now stands still; the figure keeps chasing it while the steps
        // run. Checking at each frame also catches a figure that crosses the wall and comes back.
        for (int frame = 0; frame < 180; ++frame) {
            driver().step();
            nearest = std::min(nearest, kWallFace - figure->x());
            ASSERT_LT(figure->x(), 512) << "through the wall at frame " << frame;
        }
        EXPECT_NEAR(nearest, radius, 1) << "it keeps off the wall by its radius";
        // Along the wall, still pushed into it: it slides.
        const Vec2 along = board->toScreen({900, rested ? 550.0 : 200.0});
        const double before = figure->y();
        input.fingerMoved(1, along);
        wait(1s);
        EXPECT_GT(std::abs(figure->y() - before), 100);
        EXPECT_NEAR(figure->x(), kWallFace - radius, 1);
        input.fingerUp(1, along);
        // At rest, and asleep, for a while before the next push.
        if (!rested) wait(3s);
    }
}

TEST_F(MazeGame, AFigurePulledAslantUpANarrowCorridorSlidesUpItBetweenItsWalls) {
    ASSERT_NO_FATAL_FAILURE(playUsersMaze(kCorridor));
    const Ref<> figure = find({.id = "player"});
    const double radius = (consts::playerPhysicsSizes[SizeOption::Starter] - 12) / 2;
    Input& input = engine().input();
    // The first two pulls go far out to the right and to the left, at heights where the side walls
    // still stand. The last is straight up the middle at x 536, so the figure can leave by the
    // open top.
    for (const Vec2 pull : {Vec2{900, 131}, Vec2{150, 600}, Vec2{536, 60}}) {
        input.fingerDown(1, figure->toScreen());
        input.fingerMoved(1, figure->parent()->toScreen(pull));
        for (int frame = 0; frame < 120; ++frame) {
            driver().step();
            // Wall line, half the bar and radius bound the centre, with one unit of tolerance.
            // With a radius of 18, x would have to stay between 533 and 539.
            ASSERT_GE(figure->x(), 512 + 4 + radius - 1) << frame;
            ASSERT_LE(figure->x(), 560 - 4 - radius + 1) << frame;
        }
        input.fingerUp(1, figure->parent()->toScreen(pull));
    }
    // Out at the top, where the finger went.
    EXPECT_NEAR(figure->y(), 60, 1);
}

TEST_F(MazeGame, AFigurePressedIntoACornerComesOutOfIt) {
    // Starting at x 200 puts the figure to the right of the corner's upright wall at 128, with a
    // clear way down to it.
    ASSERT_NO_FATAL_FAILURE(playUsersMaze(wallFixture(200)));
    const Ref<> figure = find({.id = "player"});
    const Ref<Group> board = figure->parent();
    // Into the corner of the two bottom-left walls, from inside it.
    players::leadFigure(*this, {{200, 600}, {140, 700}});
    // The target (140, 700) is 12 units from one wall's line and 7 from the other's, closer than
    // the body can get, so the figure is pressed against both for two seconds. Finger 1 stays down
    // after leadFigure, and the move below relies on that.
    wait(2s);
    EXPECT_GT(figure->x(), 128);
    EXPECT_LT(figure->y(), 707);
    // Out again, the way it came.
    engine().input().fingerMoved(1, board->toScreen({300, 500}));
    wait(1s);
    EXPECT_NEAR(figure->x(), 300, 1);
    EXPECT_NEAR(figure->y(), 500, 1);
    engine().input().fingerUp(1, board->toScreen({300, 500}));
}

TEST_F(MazeGame, ATouchThatBeginsBesideTheFigureMovesNothingAndOneOnItHoldsOn) {
    ASSERT_NO_FATAL_FAILURE(playUsersMaze(wallFixture()));
    const Ref<> figure = find({.id = "player"});
    const Ref<Group> board = figure->parent();
    const Vec2 start = figure->position();
    Input& input = engine().input();
    // The touch begins 150 units left of the figure and then passes over it. What counts is where
    // the finger went down, so the figure must not move at all.
    input.fingerDown(1, board->toScreen(start + Vec2{-150, 0}));
    input.fingerMoved(1, board->toScreen(start));
    input.fingerMoved(1, board->toScreen(start + Vec2{0, 150}));
    wait(500ms);
    input.fingerUp(1, board->toScreen(start + Vec2{0, 150}));
    EXPECT_EQ(figure->position(), start);

    // The finger runs well ahead of the figure, off its picture: the figure still follows it there.
    input.fingerDown(2, figure->toScreen());
    // The goal is (200, 571), in the open part left of the wall, so nothing but a lost grip could
    // keep the figure from it.
    input.fingerMoved(2, board->toScreen(start + Vec2{-200, 200}));
    wait(1s);
    EXPECT_NEAR(figure->position().distanceTo(start + Vec2{-200, 200}), 0, 1);
    input.fingerUp(2, board->toScreen(start + Vec2{-200, 200}));
}

TEST_F(MazeGame, EachPlayScattersNewTreasuresAndOneTouchedIsCollectedOnceAndFliesOff) {
    std::vector<Vec2> before;
    for (int play = 0; play < 2; ++play) {
        ASSERT_NO_FATAL_FAILURE(playUsersMaze(wallFixture()));
        std::vector<Vec2> places;
        for (const Ref<>& treasure : treasures()) places.push_back(treasure->position());
        EXPECT_GE(places.size(), 10u);
        EXPECT_LE(places.size(), 15u);
        // std::exchange hands back the places of the play before and keeps the new ones for the
        // next round. The first round compares with an empty list.
        EXPECT_NE(places, std::exchange(before, places));
    }

    const Ref<> figure = find({.id = "player"});
    const auto expectCollected = [&](const Ref<>& treasure) {
        (void)takeSounds();
        // Five units from the figure's centre is well inside its body, so the two touch in the
        // next steps. Sounds heard earlier were taken out above and do not count.
        treasure->setPosition(figure->position() + Vec2{5, 0});
        wait(100ms);
        const auto heard = takeSounds();
        // Exactly one of the three collecting sounds may be heard, though the two bodies may
        // overlap for several steps.
        EXPECT_EQ(std::ranges::count_if(heard,
                                        [](const std::string& sound) {
                                            return sound == "bite" || sound == "coin" || sound == "treasure_found";
                                        }),
                  1);
        // The body goes first, while the picture is still flying, so that the treasure cannot be
        // touched a second time.
        EXPECT_FALSE(app().physics().bodyOf(treasure));
        EXPECT_NE(treasure->parent()->id(), "interactive") << "it flies off in a group of its own";
        wait(2s);
        EXPECT_FALSE(treasure) << "it is gone";
    };
    // Taken once, so the indices keep their meaning after the first two treasures are gone.
    // Numbers 2 and 3 are left for the cases below.
    const auto scattered = treasures();
    expectCollected(scattered[0]);
    expectCollected(scattered[1]);

    // One that lies on a wall is pushed off it, and stays to be collected.
    const double radius = consts::treasureSizes[SizeOption::Starter] / 2;
    scattered[3]->setPosition({514, 300});
    wait(500ms);
    // Either side of the wall will do, hence the absolute distance: half the bar plus the
    // treasure's radius, less one unit of tolerance.
    EXPECT_GE(std::abs(scattered[3]->x() - 512), WallShape::barWidth / 2 + radius - 1);
    EXPECT_TRUE(app().physics().bodyOf(scattered[3]));

    // Touched as the child leaves: the step that takes it away finds nothing to do.
    scattered[2]->setPosition(figure->position());
    // One step is enough for the touch to be noticed; the scene is then replaced before the
    // follow-up has run, and the wait gives it time to come due.
    driver().step();
    blankScene();
    wait(1s);
    EXPECT_EQ(overlayName(), "");
}

TEST_F(MazeGame, TheNextLevelTouchesNothingOfTheOneBefore) {
    ASSERT_NO_FATAL_FAILURE(download("zubomaze"));
    // Two levels are listed so that the go button after the first leads on to the second.
    app().state().availableMazes = {{"1", true, SizeOption::Starter}, {"2", true, SizeOption::Starter}};
    driver().play("zubomaze", 1);
    ASSERT_TRUE(waitForScene("activityMazeLevel1", 2s));
    app().state().activitiesPlayedInSession = 0;
    players::finishPicture(*this);
    ASSERT_TRUE(waitFor({.id = "go"}, 5s));
    wait(1500ms);
    tapOn({.id = "go"});
    ASSERT_TRUE(waitForScene("activityMazeLevel2", 5s));
    // While the old board fades, and after it has gone.
    for (int frame = 0; frame < 120; ++frame) {
        // The check comes before the step, so the first frame of the new scene is covered too. A
        // body left over from the old board would make the world's count larger than what the new
        // scene shows.
        ASSERT_EQ(app().physics().bodyCount(), bodiesShown(engine().scenes().current()->view())) << frame;
        driver().step();
    }
    // The second maze must also be playable to its end once the first has gone.
    players::finishPicture(*this);
}

}  // namespace
}  // namespace plimble
