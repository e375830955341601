/*
 * Tests the main screen that the showOldStyleMain setting brings up: where its tiles lead, which
 * pack becomes current, and what stands there when packs are not offered.
 */
#include "HomeTest.h"
#include "app/packs/PackManager.h"

namespace plimble {
namespace {

class OldStyleScreenTest : public HomeTest {
protected:
    // Saved before the test body runs, so that the first screen is already the old one.
    void SetUp() override { documents.write("plimbleDB.json", R"({"showOldStyleMain": true})"); }
};

TEST_F(OldStyleScreenTest, ThePackTileLeadsToTheParkWhoseCornerButtonLeadsBack) {
    ASSERT_EQ(sceneName(), consts::MenuScreenName);
    tapOn({.id = "packTile"});
    ASSERT_EQ(sceneName(), consts::NewMenuScreenName);
    EXPECT_FALSE(find({.asset = "curtainLeft"}));
    tapOn({.asset = "homeIcon"});
    EXPECT_EQ(sceneName(), consts::MenuScreenName);
}

TEST_F(OldStyleScreenTest, DailyStartsOneLevelAndTheStripThenStillPlaysTheDefaultPack) {
    ASSERT_TRUE(waitFor({.id = "dailyTile"}));
    takeSounds();
    // Three taps in one frame must start one thing: the second daily tap and the featured tap
    // change nothing, so one sound and one scene follow.
    tapAtOnce({{.id = "dailyTile"}, {.id = "dailyTile"}, {.id = "featuredTile"}});
    EXPECT_THAT(takeSounds(), testing::Contains("daily").Times(1));
    wait(5s);
    EXPECT_THAT(takeScenes(), testing::SizeIs(1));
    EXPECT_EQ(app().packManager().GetCurrentPackName(), "daily");

    pressBack();
    wait(1s);
    tapOn({.id = "level3"});
    ASSERT_TRUE(waitUntil([this] { return sceneName().ends_with("Level3"); }));
    // Daily had become the current pack, so the strip has to set the default pack again.
    EXPECT_EQ(app().packManager().GetCurrentPackName(), consts::DefaultPackName);
}

TEST_F(OldStyleScreenTest, TheFeaturedTileOpensItsPackAndChoosesItsTab) {
    app().state().freeActivity = {"MemoryGame"};
    // Enters the scene again so that it is built with the state changed above.
    gotoScene(consts::MenuScreenName);
    tapOn({.id = "featuredTile"});
    ASSERT_TRUE(waitUntil([this] { return sceneName() != consts::MenuScreenName; }));
    EXPECT_EQ(app().packManager().GetCurrentPackName(), "MemoryGame");
    EXPECT_EQ(app().state().lastSelectedTab, 3);
}

TEST_F(OldStyleScreenTest, WithoutThePackOfferPaintTakesThePlaceOfTheTiles) {
    app().state().showPacks = false;
    gotoScene(consts::MenuScreenName);
    wait(1s);
    for (const char* tile : {"packTile", "dailyTile", "featuredTile"}) EXPECT_FALSE(find({.id = tile})) << tile;
    tapOn({.id = "paint"});
    EXPECT_EQ(app().packManager().GetCurrentPackName(), consts::PaintPackName);
}

}  // namespace
}  // namespace plimble
