/*
 * Checks the life of a pack: what is restored from the save, which page it leads to, how it
 * becomes current, what its data file is turned into and how it is removed. Tests that need a pack
 * on the device call start() and then install(), which writes the data and makes the pack current.
 * Those about choosing one open a browser scene first. Pack data is treated as foreign input, so
 * names and paths in it that would lead out of the pack's folder are dropped.
 */
#include "CoreTest.h"
#include "app/Navigation.h"
#include "engine/widgets/Alerts.h"

namespace plimble {
namespace {

using testing::ElementsAre;

class Packs : public CoreTest {
protected:
    /// Opens a scene from which packs can be chosen, with the two that they lead to.
    void openBrowser() {
        for (const char* name : {"browser", "LevelSelectPage", "scene1"})
            app().navigation().addScene<TrackedScene>(name);
        // Callers use scene() as soon as openBrowser() returns, so the change of scene must have
        // happened by then.
        engine().dispatch([this] { app().navigation().gotoScene("browser"); });
    }
    TrackedScene& scene() { return *app().navigation().currentScene(); }
};

TEST_F(Packs, OfASavedEntryOnlyTheStatusSurvives) {
    resources.write("res/languages/en.json", R"({"activitySpotDiffText": "Spot it"})");
    documents.write(
        "plimbleDB.json",
        R"({"packs": {"SpotDiff": {"status": 3, "levels": 2, "displayName": "x", "sizeOnDisk": 5, "isPreloadedPack": true},
        "Colors": {"status": 1}, "retired": {"status": 3, "levels": 9}}})");
    start();
    // The saved levels, name, size and preloaded flag are all replaced: 80 levels instead of 2,
    // and a name from the language file instead of "x". Only the status of 3 comes from the save.
    EXPECT_THAT(encode(state().packs.at("SpotDiff")),
                IsJson(R"({"version": 2, "displayName": "Spot it", "pack_group": "Games",
        "pack_group_new": "Games", "levels": 80, "status": 3, "isPreloadedPack": false, "ord": 210, "hasLib2x": false, "zipFiles": 2})"));
    EXPECT_EQ(state().packs.at("Colors").status, PackStatus::Available);
    EXPECT_EQ(state().packs.at("flow").status, PackStatus::Preview);
    // The app has no entry of its own for this pack, so the saved one is kept as it is.
    EXPECT_EQ(state().packs.at("retired").levels, 9);
    // The three groups of built-in packs make 80, and the retired one is added to them.
    EXPECT_THAT(state().packs, testing::SizeIs(12 + 24 + 44 + 1));
}

TEST_F(Packs, EachLeadsToItsOwnSelectionPage) {
    start();
    // An empty page means that the pack has no selection page; the next test shows Colors opening
    // "scene1" directly.
    const std::pair<const char*, const char*> routes[] = {{"vorovavazo", "LevelSelectPage"},
                                                          {"TraceABC", "LevelSelectPage"},
                                                          {"myToys", "LevelSelectPage"},
                                                          {"balloonPop", "LevelSelectPage"},
                                                          {"storycreate", "myCreations"},
                                                          {"SpotDiff", "spotDiffPackSelectPage"},
                                                          {"flow", "flowPackSelectPage"},
                                                          {"WriteWords", "wordsPackSelectPage"},
                                                          {"Slingshot", ""},
                                                          {"SortWaste", ""},
                                                          {"Colors", ""}};
    for (const auto& [pack, page] : routes) EXPECT_EQ(packs().routeScene(pack), page) << pack;
}

TEST_F(Packs, AChoiceTakesEffectASecondLater) {
    resources.write("res/packs/vorovavazo/levels.json", R"({"pack_type": "Puzzle"})");
    start();
    for (const auto& [pack, page] : {std::pair{"vorovavazo", "LevelSelectPage"}, {"Colors", "scene1"}}) {
        openBrowser();
        EXPECT_TRUE(packs().SetCurrentPack(pack, scene()));
        // The two waits enclose the one-second delay: nothing has changed after 950 ms, and the
        // new scene is there after 1,050 ms.
        wait(950ms);
        EXPECT_EQ(scene().name(), "browser");
        wait(100ms);
        EXPECT_EQ(scene().name(), page);
        EXPECT_EQ(scene().params().fromScene, "browser");
        EXPECT_EQ(character().GetActivity().id, pack);
    }
}

TEST_F(Packs, OneWithoutDataLeavesAFreshBrowserAndIsFetchedAtTheNextStart) {
    start();
    openBrowser();
    // The state claims a pack that has no files on the device, which is what the app has to
    // notice.
    state().packs.at("carpuzzle").status = PackStatus::Available;
    // This reference does not keep the view alive. It turns false once the view is destroyed,
    // which shows below that the browser was built anew under the same name.
    const Ref<> firstView = scene().view();
    EXPECT_FALSE(packs().SetCurrentPack("carpuzzle", scene()));
    wait(1100ms);
    EXPECT_EQ(scene().name(), "browser");
    EXPECT_FALSE(firstView);

    saveAndRestart();
    wait();
    // No reply is set up for this path; the request alone shows that the start tries to make up
    // for the missing data.
    EXPECT_THAT(server.requestedPaths(), ElementsAre("/data/packs/carpuzzle.zip"));
}

TEST_F(Packs, APicturePackGetsRowsForItsLevelsAndCharacters) {
    start();
    install("seapuzzle",
            R"({"pack_type": "Puzzle", "pack_subtype": "flex", "level_prefix": "p", "level_thumb_postfix": "t",
        "width": 700, "height": 600, "playerWidth": 90, "playerHeight": 80, "assets": [["crab", "c.png", 10, 10, 2, 20, 10]],
        "players": [{"id": "crab"}, {"id": "eel", "width": 200, "sound": "hiss"}, {"imageName": "player3", "sound": ["a", "b"]}]})");
    const PackData& data = *packs().GetCurrentPackData();
    // The pack's own row for the crab, a picture and a thumbnail for each of 36 levels, and one
    // row for the eel. The crab is not added twice, and "player3", given by an image name, gets no
    // row.
    ASSERT_THAT(data.assets, testing::SizeIs(1 + 72 + 1));
    EXPECT_THAT(encode(*data.findAsset("p36")), IsJson(R"(["p36", "levels/p36.jpg", 700, 600, 1, 700, 600])"));
    EXPECT_THAT(encode(*data.findAsset("intro1")), IsJson(R"(["intro1", "levels/p1t.jpg", 216, 192, 1, 216, 192])"));
    // The width is the character's own, while the height, which it lacks, comes from the pack's
    // playerHeight.
    EXPECT_THAT(encode(*data.findAsset("eel")), IsJson(R"(["eel", "players/eel.png", 200, 80, 1, 200, 80])"));
    // A single sound is accepted in place of a list and becomes a list of one.
    EXPECT_THAT(data.players[1].sounds, ElementsAre("hiss"));
    EXPECT_EQ(data.players[2].id, "player3");
    EXPECT_EQ(packs().GetCurrentPackPath(), "packs/seapuzzle/");

    install("zoopuzzle", R"({"pack_type": "Puzzle", "pack_subtype": "fixed", "level_prefix": "z"})");
    // Without a thumbnail postfix, a pack of this subtype gets just one row per level, and their
    // files lie directly in the pack's folder.
    EXPECT_THAT(packs().GetCurrentPackData()->assets, testing::SizeIs(36));
    EXPECT_EQ(packs().GetCurrentPackData()->findAsset("intro2")->path, "z2.jpg");
}

TEST_F(Packs, NothingInTheirDataLeadsOutOfTheirFolder) {
    start();
    // This is the file that the last path of this test climbs to. It has to exist, or the refusal
    // would prove no more than that nothing was there.
    documents.write("secret.json", "{}");
    install("seapuzzle",
            R"({"pack_type": "Puzzle", "pack_subtype": "flex", "level_prefix": "../../../p", "isPreloadedPack": true,
        "assets": [["a", "../../mia.jpg", 1, 1], ["b", "/etc/b.png", 1, 1], ["good", "frames", "sheet"]],
        "sheets": [["s", "../"], ["../s", ""], ["frames", "art/"]], "players": [{"id": "../../../x", "sound": "../v1"}], "sounds": ["../../v", "moo"]})");
    const PackData& data = *packs().GetCurrentPackData();
    // The level prefix climbs as well, so none of the generated level rows may appear, nor one for
    // the character with the climbing id.
    EXPECT_THAT(encode(data.assets), IsJson(R"([["good", "frames", "sheet"]])"));
    EXPECT_THAT(encode(data.sheets), IsJson(R"([["frames", "art/"]])"));
    EXPECT_THAT(data.sounds, ElementsAre("moo"));
    EXPECT_THAT(data.players.at(0).sounds, testing::IsEmpty());
    // The data claims to be preloaded, but a pack cannot decide that about itself.
    EXPECT_FALSE(data.isPreloadedPack);
    EXPECT_TRUE(packs().readPackFile());
    EXPECT_FALSE(packs().readPackFile("../../secret.json"));
}

TEST_F(Packs, RemovalForgetsADownloadedPackAndNoOther) {
    start();
    install("flow", "{}");
    // The pack was current when it was removed, so its data must be let go along with its folder.
    EXPECT_TRUE(packs().removeRemotePackFromDevice("flow"));
    EXPECT_FALSE(documents.has("packs/flow"));
    EXPECT_EQ(state().packs.at("flow").status, PackStatus::Preview);
    EXPECT_EQ(packs().GetCurrentPackData(), nullptr);

    // The second removal of "flow" finds nothing downloaded. The empty name would stand for the
    // folder of all packs, and ".." for the documents folder above it.
    for (const char* name : {"flow", "Colors", "", ".."})
        EXPECT_FALSE(packs().removeRemotePackFromDevice(name)) << name;
    EXPECT_TRUE(documents.has("packs"));
    EXPECT_FALSE(packs().removeFile("packs", "absent.zip"));
    EXPECT_EQ(engine().alerts().current()->title, "Remove Failed");
}

TEST_F(Packs, WithoutADocumentsFolderTheUserIsTold) {
    // The path runs through an ordinary file, so no folder can be created there, whatever the
    // user's rights are.
    options.documents = documents.write("file", "") + "/documents";
    start();
    EXPECT_EQ(engine().alerts().current()->title, "Can't Create Directories");
    EXPECT_EQ(packs().GetPackPath("flow"), "flow/");
}

}  // namespace
}  // namespace plimble
