/*
 * Checks how the picture activities treat levels from unusual sources: broken packs, a user's own
 * pictures, and levels left just as they end. Broken packs are written to the documents and the
 * app is started again, after which the back button must be the one thing a finger can reach. User
 * pictures are chosen by SetLevel() and then opened by StartGame(), in that order, as the scene is
 * built from the level set before it.
 */
#include <filesystem>

#include "PictureTest.h"
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/packs/PackManager.h"
#include "support/Hearing.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::Not;

class PictureLevels : public PictureTest {
protected:
    /// The objects that a finger can reach, by id.
    std::vector<std::string> controls() {
        std::vector<std::string> ids;
        for (const Sighting& seen : driver().tree()) {
            if (seen.node->listens()) ids.push_back(seen.node->id());
        }
        return ids;
    }

    // The wait gives late arrivals time to show up before the controls are listed. Tapping back
    // both proves that the button works and leaves the level select screen up for the next
    // activity.
    void expectOnlyAWayBack(std::string_view activity) {
        SCOPED_TRACE(activity);
        players::openPicture(*this, activity, "farmpuzzle", 1);
        wait(1500ms);
        EXPECT_THAT(controls(), testing::ElementsAre("back"));
        tapOn({.id = "back"});
        EXPECT_TRUE(waitForScene(consts::LevelSelectScreenName, 1s));
    }

    // The keys are bare JSON members without braces, spliced in after the fixed ones. The app
    // starts again after the write, so that the pack is read from the new file.
    void restartWithLevels(const std::string& keys) {
        documents.write("packs/farmpuzzle/levels.json",
                        R"({"pack_type": "Puzzle", "pack_subtype": "flex", "scene_type": "standalone", )" + keys + "}");
        start();
    }
};

TEST_F(PictureLevels, ALevelWithoutAGoodPictureShowsOnlyItsBackButton) {
    expectsMissing = true;
    driver().play("farmpuzzle", 2);
    const auto expectOfAllFour = [this] {
        for (const char* activity : consts::standardPuzzleActivities) expectOnlyAWayBack(activity);
    };
    restartWithLevels(R"("width": 0, "height": 1e9)");
    expectOfAllFour();

    documents.write("packs/farmpuzzle/levels/p1.jpg", "no picture");
    // The picture is text that cannot be decoded, and "parts" is a number where a list belongs.
    restartWithLevels(R"("levels": [{"zone": 2, "parts": 7}])");
    expectOfAllFour();
    // No restart here: the running app must cope with a file that has gone since the pack was
    // read.
    std::filesystem::remove(documents / "packs/farmpuzzle/levels/p1.jpg");
    expectOfAllFour();
}

TEST_F(PictureLevels, NorDoesOneThatLacksAPart) {
    expectsMissing = true;
    driver().play("farmpuzzle", 2);
    for (const std::string type : {"1", "2"}) {
        restartWithLevels(R"("levels": [{"zone": 9, "name": "p", "parts": [["1", 9, 9], ["x", 9, 9]], "type": )" +
                          type + "}]");
        expectOnlyAWayBack(consts::PuzzleSceneName);
    }
}

TEST_F(PictureLevels, AUsersPictureIsPlayedWithItsRecordingInPlaceOfTheInvitation) {
    // At 360 by 320 the picture is half the size it is shown at, so the end image checked below
    // must have been doubled to 720 by 640.
    const std::string picture = Bitmap{360, 320, Color::hex(0x2060c0)}.encode(ImageFormat::Jpeg);
    documents.write("puzzles/p100.jpg", picture);
    documents.write("puzzles/p200.jpg", picture);
    documents.write("voice/v200.aif", steadySound(500ms));
    // A level of parts leaves its zone behind.
    open(consts::PuzzleSceneName, kPartsLevel, 1);

    for (const char* activity : consts::standardPuzzleActivities) {
        SCOPED_TRACE(activity);
        players::allowOnly(*this, activity);
        // The first picture has no recording, so the second one's must not be heard with it.
        app().character().SetLevel(1, MyCreationType::Puzzle);
        app().navigation().StartGame();
        wait(1100ms);
        EXPECT_THAT(takeSounds(), Not(Contains("v200")));

        app().character().SetLevel(2, MyCreationType::Puzzle);
        app().navigation().StartGame();
        wait(1100ms);
        EXPECT_THAT(takeSounds(), testing::AllOf(Contains("v200").Times(1), Not(Contains("scratchMe"))));
        players::solvePicture(*this);
        wait(1100ms);
        // A cast to a reference throws if another kind of scene is current, so the line below
        // cannot read a wrong object.
        const auto& scene = dynamic_cast<StandaloneActivity&>(*app().navigation().currentScene());
        EXPECT_EQ(scene.levelEndImage->size(), (Size{720, 640}));
    }
}

TEST_F(PictureLevels, TheOnlyPictureIsPlayedAgainInAFreshSceneThatStillLeadsBack) {
    documents.write("puzzles/p100.jpg", Bitmap{720, 640, Color::hex(0x2060c0)}.encode(ImageFormat::Jpeg));
    open(consts::PuzzleSceneName, kCutLevel, 1);
    // The page is remembered before the replays, as the back button must still lead there after
    // two of them.
    const std::string page = app().state().currentFromScene;
    app().character().SetLevel(1, MyCreationType::Puzzle);
    app().navigation().StartGame(page);

    app().state().activitiesPlayedInSession = 0;
    // A scene cannot be told from its replay by level alone. The replay's name gains an underscore
    // and the next one drops it again, so the name shows that a fresh scene was made.
    for (const std::string scene : {"activityPuzzleLevel100", "activityPuzzleLevel100_"}) {
        ASSERT_TRUE(waitForScene(scene, 2s)) << "is in " << sceneName();
        players::finishPicture(*this);
        // The finished picture may lead on by itself.
        ASSERT_TRUE(waitUntil([&] { return sceneName() != scene || find({.id = "go"}); }, 60s));
        // The scene has already moved on by itself, so there is no button left to tap.
        if (sceneName() != scene) continue;
        wait(1500ms);
        tapOn({.id = "go"});
    }
    ASSERT_TRUE(waitForScene("activityPuzzleLevel100", 2s)) << "is in " << sceneName();
    tapOn({.id = "back"});
    EXPECT_TRUE(waitForScene(page, 1s));
}

TEST_F(PictureLevels, LeavingAsTheFinishedPictureShowsEndsNoLevelElsewhere) {
    for (const char* activity : {consts::PuzzleSceneName, consts::ScratchSceneName, consts::ColorizeSceneName}) {
        SCOPED_TRACE(activity);
        open(activity, kCutLevel, 1);
        players::solvePicture(*this);
        wait(100ms);
        const Ref<> cover = find({.id = "cover"});
        // The level must be caught in the middle of its ending. Where there is a cover it has
        // begun to fade; the puzzle has none, so there the missing back button is the sign.
        ASSERT_TRUE(cover ? cover->alpha() < 1 : !find({.id = "back"})) << "it does not end";
        blankScene();
        // Long enough for a leftover timer of the old scene to open the end screen or mark the
        // level as completed.
        wait(2s);
        EXPECT_EQ(overlayName(), "");
        EXPECT_FALSE(app().character().IsCompletedItem(kCutLevel, consts::DefaultPackName));
    }
}

}  // namespace
}  // namespace plimble
