/*
 * Tests the pack browser, the tabbed page for parents and the rules for what a card offers. Many
 * tests start from openSection or openTabs, change the pack state or the server, tap a card, and
 * then watch the scene, the notices and the status in the pack manager. That status ties the pages
 * together: Preview leads to a download, Available to play for a child and to deletion for a
 * parent.
 */
#include <set>

#include "HomeTest.h"
#include "app/packs/PackManager.h"
#include "engine/device/Device.h"
#include "home/browser/PackOffer.h"
#include "support/HttpServer.h"
#include "support/ZipArchive.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* kPack = "christmaspuzzle";
constexpr const char* kButton = "christmaspuzzleButton";
constexpr const char* kArchive = "/data/packs/christmaspuzzle.zip";

class PackBrowserTest : public HomeTest {
protected:
    PackStatus status(const char* pack = kPack) { return app().packManager().findEntry(pack)->status; }

    // The scene it is entered from decides what a tap does to an installed pack: play from the
    // main screen, delete from the parents' hub.
    void openSection(const char* section = "Puzzle", const char* from = consts::NewMenuScreenName) {
        gotoScene(consts::NewPacksPageName, {.fromScene = from, .section = section});
    }
    void openTabs() { gotoScene(consts::packsPageName, {.fromScene = consts::parentsScreenName}); }
    void install() {
        app().packManager().getRemotePack(kPack);
        ASSERT_TRUE(waitUntil([this] { return status() == PackStatus::Available; }));
    }
    void followLink(const std::string& pack) {
        engine().device().receiveUrl("com.example.plimble://" + pack);
        ASSERT_TRUE(waitForScene(consts::NewPacksPageName));
    }
    // Finds the mark by place: the one whose centre lies within the card's bounds, or an empty
    // reference when none does. The card itself must be on show.
    Ref<> downloadMark() {
        const Bounds card = find({.id = kPack})->bounds();
        for (const Ref<>& mark : findAll({.asset = "download"})) {
            if (card.contains(mark->bounds().center())) return mark;
        }
        return {};
    }
    bool hasDownloadMark() { return bool{downloadMark()}; }
};

TEST(PackOfferTest, DependsOnTheStatusTheReleaseAndWhoIsBrowsing) {
    using enum PackStatus;
    // The two columns differ just for an installed pack, which a child plays and a parent deletes,
    // unless it came preloaded. Version 0 means coming soon, unless a minBuild is given and
    // reached: 101 is, 102 is not.
    const struct {
        PackEntry pack;
        PackOffer toChild, toParent;
    } cases[] = {
        {{.status = Preview}, PackOffer::Download, PackOffer::Download},
        {{.version = 0, .status = Preview}, PackOffer::ComingSoon, PackOffer::ComingSoon},
        {{.version = 0, .status = Preview, .minBuild = 102}, PackOffer::ComingSoon, PackOffer::ComingSoon},
        {{.version = 0, .status = Preview, .minBuild = 101}, PackOffer::Download, PackOffer::Download},
        {{.status = Updating}, PackOffer::Updating, PackOffer::Updating},
        {{.status = Available}, PackOffer::Play, PackOffer::Delete},
        {{.status = Available, .isPreloadedPack = true}, PackOffer::Play, PackOffer::Nothing},
    };
    for (const auto& [pack, toChild, toParent] : cases) {
        EXPECT_EQ(offerOf(pack, BrowserMode::Kids), toChild);
        EXPECT_EQ(offerOf(pack, BrowserMode::Parents), toParent);
    }
}

TEST(PackOfferTest, PacksWithoutAPlaceComeLast) {
    const Catalogue packs{{"a", {.pack_group = "Games"}},
                          {"b", {.pack_group = "Games", .ord = 20}},
                          {"c", {.pack_group = "Story", .ord = 10}},
                          {"d", {.pack_group = "Games", .ord = 0}},
                          {"../e", {.pack_group = "Games", .ord = 5}}};
    // Entries of the group come by rising ord: d at 0, b at 20, then a, which has none. The entry
    // ../e would stand second with its 5 but is left out, as its name is a path.
    EXPECT_THAT(packsOfGroup(packs, &PackEntry::pack_group, "Games"), ElementsAre("d", "b", "a"));
}

TEST_F(PackBrowserTest, APackDownloadsWithItsBarAndThenPlays) {
    openSection();
    ASSERT_TRUE(hasDownloadMark());
    EXPECT_NEAR(downloadMark()->bounds().left - find({.id = kPack})->bounds().left, 12, 0.5);
    tapOn({.id = kPack});
    // The download reaches 100% before the count up to 18 begins, so the two texts are awaited in
    // that order.
    ASSERT_TRUE(waitFor({.text = "100%"}, 1s));
    ASSERT_TRUE(waitFor({.text = "0/18"}, 1s));
    EXPECT_FALSE(hasDownloadMark());
    ASSERT_TRUE(waitForScene(consts::LevelSelectScreenName));
    EXPECT_THAT(takeSounds(), Contains(kPack));
    EXPECT_EQ(app().packManager().GetCurrentPackName(), kPack);

    tapOn({.id = "back"});
    ASSERT_TRUE(waitForScene(consts::NewPacksPageName));
    EXPECT_TRUE(find({.asset = "fun_park_Puzzle"}));
    tapOn({.id = "back"});
    EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
}

TEST_F(PackBrowserTest, APackThatIsComingSoonHasNoMarkAndStillDownloadsWhenTapped) {
    openSection();
    // The entry is changed after the first visit, and the second visit shows the card in its new
    // state.
    app().packManager().findEntry(kPack)->version = 0;
    openSection();
    ASSERT_FALSE(hasDownloadMark());
    tapOn({.id = kPack});
    EXPECT_TRUE(waitUntil([this] { return status() == PackStatus::Available; }, 2s));
}

TEST_F(PackBrowserTest, AFailedDownloadSaysWhyAndCanBeTriedAgain) {
    // With no routes the server answers 404. Routes added later change what the next try gets:
    // first a body that is no archive, then a real one.
    HttpServer server;
    options.server = server.url("/data/");
    openSection();
    tapOn({.id = kPack});
    EXPECT_TRUE(waitFor({.text = "Could not download pack: Christmas"}, 1s));
    EXPECT_TRUE(find({.text = "Error Code: 404"}));
    // Gives the notice time to go, after which the card must be back as it was, with its mark and
    // no progress bar.
    wait(5s);
    EXPECT_TRUE(hasDownloadMark());
    EXPECT_FALSE(find({.id = "progress"}));

    server.route(kArchive, {.body = "no archive"});
    tapOn({.id = kPack});
    EXPECT_TRUE(waitFor({.text = "Failed to unzip pack: "}, 1s));
    wait(5s);

    server.route(kArchive, {.body = zipArchive({{"packs/christmaspuzzle/levels.json", R"({"pack_type": "Puzzle"})"}})});
    tapOn({.id = kPack});
    EXPECT_TRUE(waitUntil([this] { return status() == PackStatus::Available; }, 1s));
}

TEST_F(PackBrowserTest, OnePackDownloadsAtATimeAndOnlyIfChildrenMay) {
    app().state().packDownloadByKid = false;
    openSection();
    tapOn({.id = kPack});
    EXPECT_TRUE(waitFor({.text = "Download From Parents Area"}, 1s));
    EXPECT_EQ(status(), PackStatus::Preview);

    app().state().packDownloadByKid = true;
    openSection();
    // The first tap starts a download, the other two are refused in the same frame, and still just
    // one notice is shown.
    tapAtOnce({{.id = kPack}, {.id = "carpuzzle"}, {.id = "seapuzzle"}});
    wait(400ms);
    EXPECT_THAT(findAll({.text = "Please wait until previous download completes"}), SizeIs(1));
    EXPECT_EQ(status("carpuzzle"), PackStatus::Preview);
}

TEST_F(PackBrowserTest, ASwipeReachesTheLastCardAndChoosesNone) {
    openSection();
    for (int swipe = 0; swipe < 3; ++swipe) driver().drag({420, 680}, {420, 60}, 300ms);
    wait(3s);
    EXPECT_TRUE(app().state().visible().contains(find({.id = "realdogsandcatspuzzle"})->bounds()));
    // The sound select2 goes with a chosen card, so its absence shows that no swipe was taken for
    // a tap.
    EXPECT_THAT(takeSounds(), testing::AllOf(Contains("draw"), testing::Not(Contains("select2"))));
}

TEST_F(PackBrowserTest, ALinkOnTheParentsHubPlaysThePackThatATapWouldDelete) {
    install();
    gotoScene(consts::parentsScreenName);
    followLink(kPack);
    EXPECT_TRUE(waitForScene(consts::LevelSelectScreenName));
    EXPECT_EQ(status(), PackStatus::Available);

    openSection("Puzzle", consts::parentsScreenName);
    tapOn({.id = kPack});
    EXPECT_TRUE(waitFor({.text = "Pack Removed"}, 1s));
    EXPECT_EQ(status(), PackStatus::Preview);
}

TEST_F(PackBrowserTest, AfterALinkDuringALevelBackLeadsToTheMainScreen) {
    app().state().packDownloadByKid = false;
    for (const char* running : {consts::DefaultPackName, "Colors"}) {
        driver().play(running);
        wait(2s);
        followLink("realdogsandcatspuzzle");
        EXPECT_TRUE(app().state().visible().contains(find({.id = "realdogsandcatspuzzle"})->bounds()));
        tapOn({.id = "back"});
        EXPECT_EQ(sceneName(), consts::NewMenuScreenName) << running;
    }
}

TEST_F(PackBrowserTest, ALinkedPackThatCannotOpenIsTriedOnceAndLeavesAWorkingBrowser) {
    // Marked as installed though no files were written, so opening it has to fail.
    app().packManager().findEntry(kPack)->status = PackStatus::Available;
    followLink(kPack);
    wait(6s);
    // One sound in six seconds shows that the link is not followed again after the failure.
    EXPECT_THAT(takeSounds(), Contains("select2").Times(1));
    tapOn({.id = consts::DefaultPackName});
    EXPECT_TRUE(waitForScene(consts::LevelSelectScreenName));
}

// Its data names an activity that this build does not have, as a pack made for a later release may.
TEST_F(PackBrowserTest, APackWhoseGameThisBuildLacksSaysItCannotOpenAndNeverWaitsForADownload) {
    constexpr const char* kLater = "SortWaste";
    documents.write(std::string{"packs/"} + kLater + "/levels.json",
                    R"({"pack_type": "StoryPageEdit", "scene_type": "standalone"})");
    app().packManager().findEntry(kLater)->status = PackStatus::Available;
    openSection("Create");
    // The second round shows that the first failure left the card usable and the status unchanged.
    for (int tap = 0; tap < 2; ++tap) {
        tapOn({.id = kLater});
        wait(1500ms);
        EXPECT_EQ(sceneName(), consts::NewPacksPageName);
        EXPECT_TRUE(find({.text = "This pack cannot be opened yet"}));
        EXPECT_EQ(status(kLater), PackStatus::Available);
        wait(4s);
    }
}

TEST_F(PackBrowserTest, ALinkShowsAPackThatIsInNoSection) {
    followLink(consts::MusicSongsPackName);
    EXPECT_TRUE(find({.asset = consts::MusicSongsPackName}));
}

TEST_F(PackBrowserTest, AParentDownloadsAPackAndDeletesItAfterARestart) {
    openTabs();
    EXPECT_FALSE(find({.id = "vorovavazoButton"}));
    tapOn({.id = kButton});
    wait(3s);
    EXPECT_EQ(sceneName(), consts::packsPageName);
    // Integer division rounds down, so 2,900,000 bytes read as 2MB.
    const auto megabytes = app().packManager().findEntry(kPack)->sizeOnDisk.value() / 1'000'000;
    EXPECT_TRUE(find({.text = "Delete " + std::to_string(megabytes) + "MB"}));

    // Restarts the app, so what follows rests on the saved files and not on memory.
    start();
    openTabs();
    ASSERT_TRUE(documents.has("packs/christmaspuzzle"));
    // The place is kept because the button may be gone after the first tap; the second tap on the
    // same spot must not bring the pack back.
    const Vec2 button = find({.text = "Delete"})->bounds().center();
    tap(button);
    tap(button);
    wait(1s);
    EXPECT_TRUE(find({.text = "Pack Removed"}));
    EXPECT_FALSE(documents.has("packs/christmaspuzzle"));
    EXPECT_TRUE(find({.id = kButton}));
    EXPECT_FALSE(find({.text = "Delete"}));
}

// Turning the device round builds only the tab in sight, so a card that was being deleted or downloaded may be gone.
TEST_F(PackBrowserTest, APackLeftOnAnotherTabWhileTheScreenTurnsIsDeletedAndDownloadedAllTheSame) {
    install();
    openTabs();
    tapOn({.id = kButton});
    // Changing the tab and then the screen size takes the card away while its deletion may be
    // under way, and the deletion must still finish.
    tapOn({.text = "Story"});
    engine().resize({1920, 1080});
    wait(1s);
    EXPECT_EQ(status(), PackStatus::Preview);

    tapOn({.text = "Puzzle"});
    tapOn({.id = kButton});
    tapOn({.text = "Games"});
    engine().resize({1024, 742});
    ASSERT_TRUE(waitUntil([this] { return status() == PackStatus::Available; }));
    wait(1s);
    tapOn({.text = "Puzzle"});
    const auto megabytes = app().packManager().findEntry(kPack)->sizeOnDisk.value() / 1'000'000;
    EXPECT_TRUE(find({.text = "Delete " + std::to_string(megabytes) + "MB"}));
}

TEST_F(PackBrowserTest, AParentHearsOfAFailureAlsoAfterLeaving) {
    const HttpServer empty;
    options.server = empty.url("/data/");
    gotoScene(consts::packsPageName, {.fromScene = consts::NewMenuScreenName});
    // Both taps land in one frame, so the page is left as the download starts and the notice has
    // to appear on the main screen.
    tapAtOnce({{.id = kButton}, {.id = "back"}});
    EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
    EXPECT_TRUE(waitFor({.text = "Download failed"}, 1s));
}

TEST_F(PackBrowserTest, EveryDownloadablePackIsUnderATabAndTheLastTabIsRemembered) {
    openTabs();
    std::set<std::string> offered;
    for (const auto& [tab, sound] :
         {std::pair{"Puzzle", "puzzle"}, {"Story", "story"}, {"Games", "games"}, {"Create", "create"}}) {
        tapOn({.text = tab});
        wait(100ms);  // the name before is cut short
        EXPECT_THAT(takeSounds(), Contains(sound));
        // Gathers the ids of all nodes seen, so the check below works both ways: each downloadable
        // pack has its button, and a preloaded one has none.
        for (const Sighting& seen : driver().tree()) offered.insert(seen.node->id());
    }
    for (const auto& [name, pack] : app().state().packs)
        EXPECT_EQ(offered.contains(name + "Button"), !pack.isPreloadedPack) << name;

    // Create was the last tab tapped, so reopening shows its cards and not those of Puzzle.
    openTabs();
    EXPECT_TRUE(find({.id = "SortWasteButton"}));
    EXPECT_FALSE(find({.id = kButton}));
}

}  // namespace
}  // namespace plimble
