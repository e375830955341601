/*
 * Runs the app through two chooser screens, the cards from which one activity is started and the
 * rows where picture activities are ticked, and checks what a child's taps lead to. Both fixtures
 * go to a scene, tap nodes by id and let time pass, then read the result from the scene's name,
 * the nodes shown or the character's data. The waits matter, as the rows do not answer until they
 * have arrived.
 */
#include "app/AppState.h"
#include "app/consts/Activities.h"
#include "app/consts/SceneNames.h"
#include "app/language/I10l.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/widgets/Alerts.h"
#include "harness/AppTest.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ActivityChooserTest : public AppTest {
protected:
    // An empty type leaves the scene to go by the character's current activity.
    void open(const std::string& type) {
        gotoScene(consts::selectActivityScreenName, {.type = type});
        wait(600ms);
    }

    std::vector<Ref<>> spareCards() { return findAll({.text = app().i10l().getString("comingSoon")}); }
};

TEST_F(ActivityChooserTest, EveryActivityHasACardAndSpareOnesFillThePage) {
    open("Games");
    for (const ActivityEntry& game : consts::Games) {
        EXPECT_TRUE(app().state().visible().contains(find({.id = game.id})->bounds())) << game.id;
    }
    // No page dots, so all the games and the two spare cards fit on a single page.
    EXPECT_FALSE(find({.asset = "stripPoint"}));
    ASSERT_EQ(spareCards().size(), 2);
    tap(spareCards().front());
    wait(2s);
    EXPECT_EQ(sceneName(), consts::selectActivityScreenName);

    open("Learn");
    EXPECT_EQ(findAll({.asset = "stripPoint", .frame = 1}).size(), 2);
    // A travel of 100 to the left turns to the second page, where the last card is.
    driver().drag({500, 300}, {400, 300}, 100ms);
    wait(600ms);
    EXPECT_TRUE(app().state().visible().contains(find({.id = consts::Learn.back().id})->bounds()));
}

TEST_F(ActivityChooserTest, TheFirstCardTappedIsPlayedAndLeadsBack) {
    app().packManager().SetCurrentPackName(consts::DefaultPackName);
    open("Learn");
    tapOn({.id = "Colors"});
    // This second tap comes while the first choice is on its way and must not replace it.
    tapOn({.id = "Shapes"});
    ASSERT_TRUE(waitForScene(consts::HostSceneName, 1500ms));
    EXPECT_EQ(app().character().GetActivity().id, "Colors");
    EXPECT_THAT(takeSounds(), Contains("Colors"));

    wait(3s);
    tapOn({.id = "back"});
    ASSERT_EQ(sceneName(), consts::selectActivityScreenName);
    tapOn({.id = "back"});
    EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
}

TEST_F(ActivityChooserTest, BackFromAGameItShowsTheGamesAgain) {
    app().character().SetActivity(consts::Games.front().id, "Games", PlayState::Manual);
    open("");
    EXPECT_TRUE(find({.id = consts::Games.back().id}));
}

class PictureActivitiesTest : public AppTest {
protected:
    void SetUp() override {
        app().packManager().SetCurrentPackName(consts::DefaultPackName);
        gotoScene(consts::LevelSelectScreenName);
        tapOn({.id = "activitiesButtonText"});
        ASSERT_EQ(sceneName(), consts::ActivitiesSelectScreenName);
    }

    std::vector<std::string> enabled() { return app().character().GetUserEnabledActivities(); }
};

TEST_F(PictureActivitiesTest, RowsToggleOnceTheyHaveAllArrived) {
    // Here the rows are still arriving, so neither the tap nor the back button may act: all four
    // stay enabled and the scene stays open for the taps below.
    wait(500ms);
    tapOn({.id = consts::PuzzleSceneName});
    tapOn({.id = "back"});
    EXPECT_EQ(enabled().size(), 4);

    wait(200ms);
    tapOn({.id = consts::PuzzleSceneName});
    // Two taps untick and tick again. The row keeps its place in the list: appended at the end, it
    // would come after PuzzleSwipe and fail the check below.
    tapOn({.id = consts::ScratchSceneName});
    tapOn({.id = consts::ScratchSceneName});
    drag(find({.id = consts::ColorizeSceneName}), {5, 300});
    EXPECT_THAT(enabled(), ElementsAre(consts::ScratchSceneName, consts::PuzzleSwipeSceneName));

    tapOn({.id = "back"});
    ASSERT_EQ(sceneName(), consts::LevelSelectScreenName);
    tapOn({.id = "activitiesButtonText"});
    // Two ticks for the two activities left, so the choice outlives leaving the scene.
    EXPECT_EQ(findAll({.asset = "vsign"}).size(), 2);
}

TEST_F(PictureActivitiesTest, ThereIsNoLeavingWithNoneTicked) {
    wait(800ms);
    for (const char* activity : consts::standardPuzzleActivities) tapOn({.id = activity});
    EXPECT_FALSE(find({.asset = "vsign"}));
    // The second round shows that answering the alert does not open the way out: back has to raise
    // it again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        tapOn({.id = "back"});
        ASSERT_TRUE(engine().alerts().answer(1));
        wait(500ms);
    }
    EXPECT_EQ(sceneName(), consts::ActivitiesSelectScreenName);
}

}  // namespace
}  // namespace plimble
