#include "activities/board/maze/MazeBoard.h"
#include "activities/board/maze/MazeFiles.h"
#include "activities/board/mazegame/ActivityMaze.h"
#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "app/profiles/Character.h"
#include "engine/device/Device.h"
#include "engine/render/Bitmap.h"
#include "engine/scenes/SceneManager.h"
#include "engine/widgets/Alerts.h"
#include "harness/players/CreationsPlayer.h"
#include "harness/players/MazePlayer.h"

namespace plimble {
namespace {

/// How a child makes one maze: the size's segment, and which of the pictures is a photo.
struct Plan {
    const char* segment;  ///< As the main page labels it.
    SizeOption size;
    const char* photoStep;    ///< The step whose picture is a new photo, or none.
    const char* photoSource;  ///< "takePhoto" or "loadPhoto".

    bool isPhoto(std::string_view step) const { return photoStep && step == photoStep; }
};

class MazeJourney : public AppTest {
protected:
    void openStep(const char* step) {
        ASSERT_TRUE(waitForScene(consts::MazeCreateSceneName, 3s));
        ASSERT_TRUE(waitFor({.id = step}, 3s));
        tapOn({.id = step});
        ASSERT_TRUE(waitFor({.id = "addPicture"}, 3s));
        wait(600ms);  // the strip slides to its first page
    }

    void chooseBuiltIn(const char* step, const std::string& asset) {
        ASSERT_NO_FATAL_FAILURE(openStep(step));
        tapOn({.asset = asset});
    }

    /// Takes a new photo on the photo page and chooses it, the last picture of its kind.
    void choosePhoto(const char* step, const char* source) {
        ASSERT_NO_FATAL_FAILURE(openStep(step));
        tapOn({.id = "addPicture"});
        ASSERT_TRUE(waitFor({.id = source}, 3s));
        ASSERT_TRUE(engine().device().setNextPhoto(photo_));
        tapOn({.id = source});
        ASSERT_TRUE(waitFor({.id = "keepPhoto"}, 3s));
        tapOn({.id = "keepPhoto"});
        wait(300ms);
        tapOn({.id = "back"});
        ASSERT_TRUE(waitFor({.id = "addPicture"}, 3s));
        wait(600ms);
        // Page by page to the last, where the photo is the only one with a trash button.
        for (int page = 0; page < 4 && !isOnScreen(find({.id = "trash"})); ++page) {
            const Vec2 from = app().state().center + Vec2{300, -30};
            driver().drag(from, from - Vec2{400, 0}, 200ms);
            wait(600ms);
        }
        const Ref<> trash = find({.id = "trash"});
        ASSERT_TRUE(isOnScreen(trash));
        tap(trash->bounds().center() + Vec2{-80, 80});  // on the picture, below its trash button's corner
    }

    void chooseColours() {
        ASSERT_TRUE(waitForScene(consts::MazeCreateSceneName, 3s));
        ASSERT_TRUE(waitFor({.id = "selectColor"}, 3s));
        tapOn({.id = "selectColor"});
        ASSERT_TRUE(waitFor({.id = "color5"}, 3s));
        const Vec2 fill = app().state().center + Vec2{-232, -110};
        driver().drag(find({.id = "color5"})->position(), fill, 200ms);
        wait(300ms);
        tapOn({.id = "go"});
    }

    /// Draws a wall along a row of the lattice's dots, from its second dot to its fifth.
    void drawWall(SizeOption size, int row) {
        const MazeLattice lattice = MazeLattice::of(size, consts::designSize);
        const Vec2 from = lattice.origin + Vec2{lattice.cell, row * lattice.cell};
        driver().drag(from, from + Vec2{3 * lattice.cell, 0}, 300ms);
    }

    void saveBoard() {
        tapOn({.id = "go"});
        wait(400ms);  // the thumbnail, the maze and the way on
    }

    std::optional<MazeRecord> saved(const CreationId& id) {
        return mazeFiles::loadMaze(engine().storage(), File::document("maze/maze" + id.text + ".json"));
    }

    void openCreations() { ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::MazeCreatePackName)); }

    /// Plays a maze from the creations page and finishes it.
    void playAndFinish(const CreationId& id) {
        ASSERT_NO_FATAL_FAILURE(openCreations());
        ASSERT_NO_FATAL_FAILURE(players::playCreation(*this, id.text));
        ASSERT_TRUE(waitFor({.id = "player"}, 5s));
        ASSERT_TRUE(dynamic_cast<const ActivityMaze*>(engine().scenes().current())) << sceneName();
        app().state().activitiesPlayedInSession = 0;  // no prize in between
        ASSERT_NO_FATAL_FAILURE(players::dragFigureHome(*this));
        const auto* maze = dynamic_cast<const ActivityMaze*>(engine().scenes().current());
        ASSERT_TRUE(maze) << sceneName();
        EXPECT_TRUE(maze->levelCompleted());
    }

    bool isOnScreen(const Ref<>& object) { return object && app().state().visible().contains(object->bounds()); }

    std::string photo_;
};

TEST_F(MazeJourney, AMazeOfEachSizeIsMadeWithPhotosAndColoursThenPlayedEditedAndErased) {
    photo_ = documents.write("camera/me.png", Bitmap(320, 240, Color{0.9, 0.3, 0.2}).encode(ImageFormat::Png));
    const Plan plans[] = {
        {"Small", SizeOption::Expert, "selectPlayer", "loadPhoto"},
        {"Medium", SizeOption::Advanced, "selectHome", "takePhoto"},
        {"Large", SizeOption::Starter, nullptr, nullptr},
    };
    for (const Plan& plan : plans) {
        SCOPED_TRACE(plan.segment);
        ASSERT_NO_FATAL_FAILURE(openCreations());
        tapOn({.id = "newCreation"});
        ASSERT_TRUE(waitFor({.text = plan.segment}, 3s));
        tapOn({.text = plan.segment});

        ASSERT_NO_FATAL_FAILURE(chooseBuiltIn("selectBG", "bg3"));
        const auto picture = [&](const char* step, const std::string& asset) {
            if (plan.isPhoto(step)) return choosePhoto(step, plan.photoSource);
            chooseBuiltIn(step, asset);
        };
        ASSERT_NO_FATAL_FAILURE(picture("selectPlayer", "mplayer2"));
        ASSERT_NO_FATAL_FAILURE(picture("selectHome", "home1"));
        ASSERT_NO_FATAL_FAILURE(chooseColours());

        ASSERT_TRUE(waitForScene(consts::MazeCreateSceneName, 3s));
        ASSERT_TRUE(waitFor({.id = "go"}, 3s));
        tapOn({.id = "go"});
        ASSERT_TRUE(waitFor({.id = "erase"}, 3s));
        EXPECT_FALSE(engine().alerts().current());
        drawWall(plan.size, 2);
        drawWall(plan.size, 4);
        // The figure starts in the corner beside the back button, and is taken out of it into the first row of cells;
        // the home goes into the last cell.
        const MazeLattice lattice = MazeLattice::of(plan.size, consts::designSize);
        const Vec2 start = lattice.origin + Vec2{2.5, 0.5} * lattice.cell;
        const Vec2 goal = lattice.origin + Vec2{lattice.columns - 0.5, lattice.rows - 0.5} * lattice.cell;
        for (const auto& [id, to] : {std::pair{"player", start}, {"home", goal}}) {
            const Ref<> picture = find({.id = id});
            ASSERT_TRUE(picture) << id;
            // Held by its lower right, away from the back button; the picture then centres on the finger.
            const Bounds bounds = picture->bounds();
            driver().drag(Vec2{bounds.right - 10, bounds.bottom - 10}, to, 300ms);
        }
        saveBoard();
        ASSERT_TRUE(waitForScene(consts::MyCreationsScreenName, 3s));

        const CreationId id = *app().state().newMaze->name;
        const auto maze = saved(id);
        ASSERT_TRUE(maze && maze->player && maze->home && maze->bg);
        EXPECT_EQ(maze->size, plan.size);
        EXPECT_LT(maze->player->position().distanceTo(start), 2);
        EXPECT_LT(maze->home->position().distanceTo(goal), 2);
        EXPECT_EQ(app().state().mazeSize, plan.size);
        EXPECT_EQ(maze->maze.size(), 2U);
        EXPECT_EQ(maze->fillColor, (std::vector<double>{1, 0.361, 0}));
        EXPECT_EQ(maze->player->isPreDefined, !plan.isPhoto("selectPlayer"));
        EXPECT_EQ(maze->home->isPreDefined, !plan.isPhoto("selectHome"));
        EXPECT_TRUE(documents.has("maze/m" + id.text + ".jpg"));
    }
    const std::vector<CreationId> mazes = app().character().getCustomTypeLevels(MyCreationType::Maze);
    ASSERT_EQ(mazes.size(), 3U);

    for (const CreationId& id : mazes) {
        SCOPED_TRACE(id.text);
        ASSERT_NO_FATAL_FAILURE(playAndFinish(id));
    }

    // Edited, the first keeps its name, one wall fewer and one more, and takes no second place in the list.
    const auto before = saved(mazes[0]);
    ASSERT_TRUE(before);
    ASSERT_NO_FATAL_FAILURE(openCreations());
    ASSERT_NO_FATAL_FAILURE(players::editCreation(*this, mazes[0].text));
    ASSERT_TRUE(waitForScene(consts::MazeCreateSceneName, 3s));
    ASSERT_TRUE(waitFor({.id = "go"}, 3s));
    EXPECT_EQ(findAll({.asset = "vsign"}).size(), 5U);
    tapOn({.id = "go"});
    ASSERT_TRUE(waitFor({.id = "erase"}, 3s));
    tapOn({.id = "erase"});
    drawWall(SizeOption::Expert, 6);
    saveBoard();
    ASSERT_TRUE(waitForScene(consts::MyCreationsScreenName, 3s));
    const auto rewritten = saved(mazes[0]);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->maze.size(), 2U);
    EXPECT_EQ(rewritten->maze.front(), before->maze.front());
    EXPECT_NE(rewritten->maze.back(), before->maze.back());
    EXPECT_EQ(rewritten->player->position(), before->player->position());
    EXPECT_EQ(app().character().getCustomTypeLevels(MyCreationType::Maze), mazes);
    ASSERT_NO_FATAL_FAILURE(playAndFinish(mazes[0]));

    // Erased, the middle one's files go and the others keep their places in the game's list.
    ASSERT_NO_FATAL_FAILURE(openCreations());
    ASSERT_NO_FATAL_FAILURE(players::trashCreation(*this, mazes[1].text));
    wait(500ms);
    EXPECT_FALSE(documents.has("maze/maze" + mazes[1].text + ".json"));
    EXPECT_FALSE(documents.has("maze/m" + mazes[1].text + ".jpg"));
    EXPECT_EQ(app().character().getCustomTypeLevels(MyCreationType::Maze), (std::vector{mazes[0], mazes[2]}));
    ASSERT_EQ(app().state().availableMazes.size(), 2U);
    EXPECT_EQ(app().state().availableMazes[1].id, mazes[2].text);
    ASSERT_NO_FATAL_FAILURE(playAndFinish(mazes[2]));
}

}  // namespace
}  // namespace plimble
