/*
 * Plays pictures through to their rewards and checks that the finished levels are marked. Once a
 * picture is finished, the reward is either a game on the sticker page or the cheering overlay,
 * and goOnTo then brings the test to the next level's scene. Each round relies on the scene that
 * the round before it reached.
 */
#include <fmt/format.h>

#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "app/profiles/Character.h"
#include "harness/players/PicturePlayer.h"

namespace plimble {
namespace {

class PictureJourney : public AppTest {
protected:
    bool isMarked(int level) { return app().character().IsCompletedItem(level, consts::DefaultPackName); }

    void playRewardGame() {
        ASSERT_TRUE(waitForScene(consts::MyStickersScreenName, 3s));
        wait(1s);
        find({.id = "cover"}) ? players::rubOff(*this) : tapOn({.asset = "spinbutton"});
    }

    void awaitCheers() {
        wait(2s);
        EXPECT_EQ(overlayName(), consts::levelEndScreenName);
        EXPECT_THAT(takeSounds(), testing::Contains("cheer"));
    }

    /// Some rewards lead on by themselves.
    void goOnTo(const std::string& scene) {
        // Either the scene has changed by itself or a go button waits to be pressed. The scene is
        // looked at again below, because pressing is needed only in the second case.
        ASSERT_TRUE(waitUntil([&] { return sceneName() == scene || find({.id = "go"}); }, 60s));
        if (sceneName() == scene) return;
        wait(1500ms);
        tapOn({.id = "go"});
        ASSERT_TRUE(waitForScene(scene, 1s)) << "is in " << sceneName();
    }
};

TEST_F(PictureJourney, TheFourActivitiesTakeTurnsAndEachLevelIsMarkedAndRewarded) {
    constexpr int kLevels = 8;
    driver().play(consts::DefaultPackName, 1);
    const std::string levelPage = app().state().currentFromScene;

    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(isMarked(level));
        // Empties the list of sounds, so that the cheer found by awaitCheers belongs to this level
        // and not to an earlier one.
        takeSounds();
        ASSERT_NO_FATAL_FAILURE(players::finishPicture(*this));
        EXPECT_TRUE(isMarked(level));
        level % 4 == 3 ? playRewardGame() : awaitCheers();
        // The remainder picks the next activity: after level 3 it is entry 3 with Level4, after
        // level 4 it is entry 0 with Level5.
        ASSERT_NO_FATAL_FAILURE(
            goOnTo(fmt::format("{}Level{}", consts::standardPuzzleActivities[level % 4], level + 1)));
    }
    EXPECT_FALSE(app().character().GetWinItems().empty());

    tapOn({.id = "back"});
    EXPECT_TRUE(waitForScene(levelPage, 1s));
    start();
    EXPECT_TRUE(isMarked(kLevels));
}

TEST_F(PictureJourney, TheJigsawLeadsFromEachKindOfLevelToTheNext) {
    players::openPicture(*this, consts::PuzzleSceneName, consts::DefaultPackName, 23);
    const std::pair<int, const char*> steps[] = {{23, "P3x2"}, {24, "level24Mask"}, {1, "level1_1Mask"}};
    for (const auto& [level, board] : steps) {
        SCOPED_TRACE(level);
        ASSERT_NO_FATAL_FAILURE(goOnTo(fmt::format("activityPuzzleLevel{}", level)));
        EXPECT_TRUE(waitFor({.asset = board}, 1s));
        ASSERT_NO_FATAL_FAILURE(players::finishPicture(*this));
        EXPECT_TRUE(isMarked(level));
    }
}

}  // namespace
}  // namespace plimble
