/*
 * Checks the hub where a child's own pictures, stories and mazes are listed, played, edited and
 * erased. Most tests write creations into the documents folder, call start() so that the app finds
 * them as it would after a relaunch, open the hub for one create pack and act through the player
 * helpers. Results are compared in several places, since the hub's list, the character's record,
 * the files and the app state have to agree. Several tests act again without waiting, to catch an
 * opening and an erasure that overlap.
 */
#include "activities/board/maze/MazeRecord.h"
#include "activities/create/hub/MyCreations.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Colors.h"
#include "app/consts/SceneNames.h"
#include "app/documents/StoryRecord.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/ActivityIndicator.h"
#include "harness/AppTest.h"
#include "harness/players/CreationsPlayer.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three pictures that were made before the app started, listed in this order.
const std::vector<std::string> kPictures{"1700000001", "1700000002", "1700000003"};

class Creations : public AppTest {
protected:
    // The name given to imageFormatOf serves to pick the encoding; no such file is written.
    std::string jpeg(Color color = consts::ColorWhite) {
        return Bitmap(180, 160, color).encode(imageFormatOf("x.jpg"));
    }
    // A picture is three files that share one id. They have to be written before start() for the
    // app to list them.
    void writePicture(const std::string& id) {
        documents.write("puzzles/p" + id + ".jpg", jpeg());
        documents.write("thumbs/t" + id + ".jpg", jpeg());
        documents.write("voice/v" + id + ".aif", "recorded");
    }
    // True while any of the three files is left, so a false result proves that the whole picture
    // is gone.
    bool hasPicture(const std::string& id) {
        return documents.has("puzzles/p" + id + ".jpg") || documents.has("thumbs/t" + id + ".jpg") ||
               documents.has("voice/v" + id + ".aif");
    }
    // Reads the character's record and not the screen, which lets a test notice when the two drift
    // apart.
    std::vector<std::string> listed(MyCreationType type) {
        std::vector<std::string> ids;
        for (const CreationId& id : app().character().getCustomTypeLevels(type)) ids.push_back(id.text);
        return ids;
    }
    // Goes through the string table by key, so the checks hold whatever language the app runs in.
    bool shows(const char* key) { return bool{find({.text = app().i10l().getString(key)})}; }
    /// Waits for the pre-level curtains, and the activity that follows them.
    bool awaitActivity() {
        return waitUntil([this] { return sceneName().starts_with("activity"); }, 5s);
    }
};

TEST_F(Creations, APaintedPictureIsListedAfterARestartThenPlaysAndIsErasedWithItsFiles) {
    ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::PaintPackName));
    EXPECT_TRUE(shows("createYourPuzzleText"));
    // With nothing made yet there is an invitation in place of the grid.
    EXPECT_FALSE(players::creations(*this)->grid());
    // How pictures are played is offered only once there is a picture.
    EXPECT_FALSE(shows("sizeButtonText"));
    EXPECT_FALSE(shows("activitiesButtonText"));

    const std::string id = players::paintPicture(*this);
    ASSERT_FALSE(id.empty());
    EXPECT_THAT(players::listedCreations(*this), ElementsAre(id));
    EXPECT_TRUE(shows("sizeButtonText"));
    EXPECT_TRUE(shows("activitiesButtonText"));

    // Starts the app again, so from here the picture can come only from what was saved.
    start();
    ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::PaintPackName));
    ASSERT_THAT(players::listedCreations(*this), ElementsAre(id));
    players::playCreation(*this, id);
    ASSERT_TRUE(awaitActivity()) << sceneName();
    EXPECT_EQ(app().character().GetLevelName(), "puzzles/p" + id + ".jpg");
    // The hub is remembered as the place the activity was opened from, and the back button below
    // must return there.
    EXPECT_EQ(app().state().currentFromScene, consts::MyCreationsScreenName);

    tapOn({.id = "back"});
    ASSERT_NO_FATAL_FAILURE(players::awaitCreations(*this));
    players::trashCreation(*this, id);
    // Erasing isn't complete at the moment of the tap; the list, the record and the files are
    // checked after this pause.
    wait(400ms);
    EXPECT_THAT(players::listedCreations(*this), IsEmpty());
    EXPECT_THAT(listed(MyCreationType::Puzzle), IsEmpty());
    EXPECT_FALSE(hasPicture(id));
}

TEST_F(Creations, ADoubleTapOnTrashErasesOneAndAPictureTappedMeanwhileIsTheOneThatPlays) {
    for (const std::string& id : kPictures) writePicture(id);
    start();
    ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::PaintPackName));
    ASSERT_EQ(players::listedCreations(*this), kPictures);

    // The trash button is the last child of the picture's item. Its position is taken once, before
    // the first tap, so the second tap lands on the same spot whatever stands there by then.
    const Vec2 trash = players::creation(*this, kPictures[0])->children().back()->bounds().center();
    tap(trash);
    tap(trash);
    players::playCreation(*this, kPictures[2]);
    ASSERT_TRUE(awaitActivity());
    EXPECT_EQ(app().character().GetLevelID(), CreationId{kPictures[2]});
    // The second picture must survive: a double tap that erased whatever moved up into the gap
    // would take it as well.
    EXPECT_THAT(listed(MyCreationType::Puzzle), ElementsAre(kPictures[1], kPictures[2]));
    EXPECT_FALSE(hasPicture(kPictures[0]));
    EXPECT_TRUE(hasPicture(kPictures[1]));
}

TEST_F(Creations, TrashThenThePencilStraightAwayErasesOneAndOpensTheOther) {
    for (const std::string& id : kPictures) writePicture(id);
    start();
    ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::PaintPackName));
    // There is no wait between the two calls, so the pencil is used while the erasure may still be
    // under way.
    players::trashCreation(*this, kPictures[0]);
    players::editCreation(*this, kPictures[1]);
    ASSERT_TRUE(waitForScene(consts::PaintScenePath));
    EXPECT_EQ(app().character().GetLevelID(), CreationId{kPictures[1]});
    EXPECT_FALSE(hasPicture(kPictures[0]));
    // Opening an editor shows a spinner, which has to be gone once the maker is up.
    EXPECT_FALSE(engine().activityIndicator().shown());
}

TEST_F(Creations, EachCreatePackShowsItsOwnInvitationAndNewOpensItsMaker) {
    struct Case {
        const char* pack;
        const char* invitation;
        const char* maker;
    };
    for (const auto& [pack, invitation, maker] :
         {Case{consts::PaintPackName, "createYourPuzzleText", consts::PaintScenePath},
          Case{consts::StoryCreatePackName, "createYourStoryText", consts::StoryCreateSceneName},
          Case{consts::MazeCreatePackName, "createYourMazeText", consts::MazeCreateSceneName}}) {
        SCOPED_TRACE(pack);
        // Starts from a maze in "edit" mode, so that finding "new" after the tap proves that the
        // New button replaced the old state.
        app().state().newMaze = std::make_shared<MazeRecord>(MazeRecord{.name = CreationId{5}, .mode = "edit"});
        ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, pack));
        EXPECT_TRUE(shows(invitation));
        EXPECT_TRUE(find({.text = app().i10l().getString("newPuzzle")}));
        tapOn({.id = "newCreation"});
        wait(100ms);
        // A maker that isn't among the app's scenes must leave the child in the hub with a notice;
        // the rest of the pass needs an open maker and is skipped.
        if (!app().navigation().hasScene(maker)) {
            EXPECT_EQ(sceneName(), consts::MyCreationsScreenName);
            EXPECT_TRUE(shows("comingSoon"));
            continue;
        }
        EXPECT_EQ(sceneName(), maker);
        EXPECT_FALSE(engine().activityIndicator().shown());
        // Compares the text; two plain const char* would be compared by address.
        if (pack == std::string_view{consts::MazeCreatePackName}) {
            EXPECT_EQ(app().state().newMaze->mode, "new");
        }
        // Going back from the maker shows the pack's creations again; from there Back leads to the packs.
        tapOn({.id = "back"});
        ASSERT_NO_FATAL_FAILURE(players::awaitCreations(*this));
        EXPECT_EQ(players::creations(*this)->kind().pack, pack);
        tapOn({.id = "back"});
        EXPECT_TRUE(waitForScene(app().navigation().getPacksScreenName(), 2s));
    }
}

constexpr const char* kStory = "1700000100";
constexpr const char* kBrokenStory = "1700000200";

TEST_F(Creations, StoriesAreCardsWithTheirTitlesAndAnUnreadableOneStaysShutAndUntouched) {
    // Written first but expected second in the list below, so the order doesn't follow the order
    // of writing. The text breaks off after the brace and can't be parsed.
    documents.write(std::string{"stories/s"} + kBrokenStory + "/levels.json", "{not json");
    documents.write(std::string{"stories/s"} + kStory + "/levels.json", R"({"id": 1700000100, "pack_type": "Story",
        "thumb": 1700000101, "pages": [{"id": 1700000101, "bg": "woodBG", "objs": [], "text": [{"v": "Once"}]},
                                      {"id": 1700000102, "bg": "woodBG", "objs": [], "text": []}]})");
    // The number in the name is the story's "thumb", which is also the id of its first page.
    documents.write(std::string{"stories/s"} + kStory + "/tp1700000101.jpg", jpeg({0, 0, 1, 1}));
    start();
    // The title isn't part of the story's file: it is kept by the character, so it is set after
    // start().
    app().character().SetStoryName(CreationId{kStory}, "Our cat");
    ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::StoryCreatePackName));
    ASSERT_THAT(players::listedCreations(*this), ElementsAre(kStory, kBrokenStory));
    EXPECT_TRUE(find({.text = "Our cat"}));
    EXPECT_TRUE(find({.asset = "tp1700000101.jpg"}) || find({.asset = "tp1700000101"}));

    players::playCreation(*this, kBrokenStory);
    wait(300ms);
    EXPECT_EQ(sceneName(), consts::MyCreationsScreenName);
    // An attempt to open the story must not rewrite a file that couldn't be read, or the child's
    // work would be lost for good.
    EXPECT_EQ(documents.read(std::string{"stories/s"} + kBrokenStory + "/levels.json"), "{not json");

    // The child may choose again, and a story always opens at its first page.
    players::playCreation(*this, kStory);
    ASSERT_TRUE(waitUntil([this] { return sceneName().starts_with(consts::StorySceneName); }, 2s));
    // The story's id is part of the scene's name, here "Level1700000100" after the common
    // beginning.
    EXPECT_EQ(sceneName(), std::string{consts::StorySceneName} + "Level" + kStory);
    ASSERT_TRUE(app().state().currStory);
    EXPECT_EQ(app().state().currStory->id, CreationId{kStory});

    gotoScene(consts::MyCreationsScreenName);
    ASSERT_NO_FATAL_FAILURE(players::awaitCreations(*this));
    players::trashCreation(*this, kStory);
    wait(400ms);
    EXPECT_FALSE(documents.has(std::string{"stories/s"} + kStory + "/levels.json"));
    // The title has to go together with the files, as it is stored apart from them.
    EXPECT_FALSE(app().character().GetStoryName(CreationId{kStory}));
    EXPECT_THAT(listed(MyCreationType::Story), ElementsAre(kBrokenStory));
}

// An opening that never comes leaves no spinner over the hub: a story that cannot be read, whose maker sends the child
// back, and a picture chosen just as the screen turns, which builds the hub again.
TEST_F(Creations, TheSpinnerGoesWhenAnOpeningNeverComes) {
    documents.write(std::string{"stories/s"} + kBrokenStory + "/levels.json", "{not json");
    for (const std::string& id : kPictures) writePicture(id);
    start();
    ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::StoryCreatePackName));
    players::editCreation(*this, kBrokenStory);
    EXPECT_TRUE(engine().activityIndicator().shown());
    // Waits until the hub has been left before waiting for it to return; otherwise the hub still
    // on screen would pass for the one come back to.
    ASSERT_TRUE(waitUntil([this] { return sceneName() != consts::MyCreationsScreenName; }, 2s));
    ASSERT_NO_FATAL_FAILURE(players::awaitCreations(*this));
    wait(300ms);
    EXPECT_FALSE(engine().activityIndicator().shown()) << "back from the story maker";
    EXPECT_EQ(documents.read(std::string{"stories/s"} + kBrokenStory + "/levels.json"), "{not json");

    ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::PaintPackName));
    players::editCreation(*this, kPictures[0]);
    // The resize follows the pencil at once, so it falls into the time in which the maker is being
    // opened.
    engine().resize({1920, 1080});
    wait(1s);
    // Either outcome is allowed: the hub was rebuilt and the choice was lost, in which case the
    // picture is chosen again, or the maker opened in spite of the resize.
    if (sceneName() == consts::MyCreationsScreenName) {
        EXPECT_FALSE(engine().activityIndicator().shown()) << "the hub built again for the new screen";
        players::editCreation(*this, kPictures[0]);
    }
    ASSERT_TRUE(waitForScene(consts::PaintScenePath));
    EXPECT_FALSE(engine().activityIndicator().shown());
}

std::string mazeFile(int figureX) {
    // The figure's x is the one value that varies, so a test can tell by it which file was loaded.
    return R"({"name": 1, "size": 1, "mode": "new", "bg": {"id": 1, "isPreDefined": true},
        "player": {"id": 1, "isPreDefined": true, "x": )" +
           std::to_string(figureX) + R"(, "y": 371}, "home": {"id": 1, "isPreDefined": true, "x": 920, "y": 59},
        "maze": [[512, 131, 512, 611]]})";
}

// The hub's texts read: the invitation over the sky, and a story's pale title, with a dark rim about its letters, over
// a white first page.
TEST_F(Creations, TheTextsReadOverTheSkyAndAWhitePage) {
    // Gives the share of dark pixels inside a text's box, from 0 to 1. The box is used directly as
    // pixel coordinates, so it relies on a screenshot with one pixel to a scene unit.
    const auto darkShare = [this](const Ref<>& text) {
        const Bitmap shot = engine().renderer().screenshot();
        const Bounds box = text->bounds();
        int dark = 0, all = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y) {
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x, ++all) {
                const Pixel pixel = shot.at(x, y);
                // The comparison applies to the whole weighted sum and adds 1 or 0. White gives
                // 255 and isn't dark; pure red gives 0.3 * 255 = 76.5 and is.
                dark += 0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b < 128;
            }
        }
        // An empty box has no pixels and gives 0, which fails the checks below instead of dividing
        // by zero.
        return all > 0 ? static_cast<double>(dark) / all : 0;
    };
    ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::StoryCreatePackName));
    wait(1s);
    const Ref<> invitation = find({.text = app().i10l().getString("createYourStoryText")});
    ASSERT_TRUE(invitation);
    // More than one pixel in twenty must be dark: in a box of 200 by 40 that is over 400 of 8000.
    EXPECT_GT(darkShare(invitation), 0.05);

    documents.write(std::string{"stories/s"} + kStory + "/levels.json", R"({"id": 1700000100, "pack_type": "Story",
        "thumb": 1700000101, "pages": [{"id": 1700000101, "bg": "woodBG", "objs": [], "text": []}]})");
    // A white page is the hardest ground for a pale title, so the dark pixels counted below must
    // come from the rim of its letters.
    documents.write(std::string{"stories/s"} + kStory + "/tp1700000101.jpg", jpeg());
    start();
    app().character().SetStoryName(CreationId{kStory}, "Our cat");
    ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::StoryCreatePackName));
    wait(1s);
    const Ref<> title = find({.text = "Our cat"});
    ASSERT_TRUE(title);
    EXPECT_GT(darkShare(title), 0.05);
}

TEST_F(Creations, MazesPlayInTheOrderOfTheListWhichTheGridShowsAndEditOpensTheSavedMaze) {
    // Found at start in the order of their names; one made in this run comes last, though its name sorts first.
    for (const auto& [id, x] : {std::pair{"20", 200}, std::pair{"100", 300}, std::pair{"10", 400}}) {
        documents.write(std::string{"maze/m"} + id + ".jpg", jpeg());
        // Maze 10 gets its picture but no maze file yet, so that start() doesn't find it as a
        // finished maze.
        if (std::string_view{id} != "10") documents.write(std::string{"maze/maze"} + id + ".json", mazeFile(x));
    }
    start();
    // The file comes first and the entry in the record second, so the maze can be read as soon as
    // it is listed.
    documents.write("maze/maze10.json", mazeFile(400));
    app().character().AddCustomLevel(CreationId{10}, MyCreationType::Maze);
    ASSERT_NO_FATAL_FAILURE(players::openCreations(*this, consts::MazeCreatePackName));
    // Names are ordered as text, which puts "100" before "20"; as numbers they would stand the
    // other way round.
    ASSERT_THAT(players::listedCreations(*this), ElementsAre("100", "20", "10"));
    std::vector<std::string> mazes;
    for (const MazeLevelRef& maze : app().state().availableMazes) {
        EXPECT_FALSE(maze.isPreDefined);
        mazes.push_back(maze.id);
    }
    EXPECT_THAT(mazes, ElementsAre("100", "20", "10"));

    players::playCreation(*this, "10");
    ASSERT_TRUE(awaitActivity());
    EXPECT_EQ(sceneName().substr(0, std::string_view{consts::MazeSceneName}.size()), consts::MazeSceneName);
    // The level index counts from 1 and the list from 0: maze 10 is third, so index 3 reads
    // element 2.
    EXPECT_EQ(app().state().availableMazes.at(app().character().GetLevelIndex() - 1).id, "10");

    tapOn({.id = "back"});
    ASSERT_NO_FATAL_FAILURE(players::awaitCreations(*this));
    players::editCreation(*this, "20");
    ASSERT_TRUE(waitForScene(consts::MazeCreateSceneName));
    ASSERT_TRUE(app().state().newMaze);
    // The saved file says "new", so "edit" must have been set when the maze was opened from the
    // hub.
    EXPECT_EQ(app().state().newMaze->mode, "edit");
    // 200 is the x written for maze 20 above; the other mazes have 300 and 400.
    EXPECT_EQ(app().state().newMaze->player->x, 200);

    tapOn({.id = "back"});
    ASSERT_NO_FATAL_FAILURE(players::awaitCreations(*this));
    players::trashCreation(*this, "100");
    wait(400ms);
    EXPECT_FALSE(documents.has("maze/maze100.json"));
    EXPECT_FALSE(documents.has("maze/m100.jpg"));
    // The list that decides the playing order must shrink with the files, and maze 20 moves up to
    // the front.
    ASSERT_EQ(app().state().availableMazes.size(), 2u);
    EXPECT_EQ(app().state().availableMazes.front().id, "20");
}

}  // namespace
}  // namespace plimble
