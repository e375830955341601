/*
 * Feeds the settings reader with files from a local HTTP server and checks what it lets into the
 * app. Load() fetches data.txt from the store's folder; a usable reply changes the run's state,
 * saves a part of it and calls ready and then done, while a useless one changes nothing and calls
 * done alone. Promotions named in the file bring further requests for their pictures, and a
 * promotion is stored only with its picture. Later tests put records and pictures in place by hand
 * and look at the buttons made from them. start() begins a new run, which shows what was saved.
 */
#include <filesystem>

#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/json/Fields.h"
#include "app/language/I10l.h"
#include "app/saves/User.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/net/Network.h"
#include "engine/render/Bitmap.h"
#include "harness/AppTest.h"
#include "remote/RemoteSettings.h"
#include "support/HttpServer.h"
#include "toolkit/Button.h"

namespace plimble {
namespace {

using testing::ElementsAre;

constexpr const char* kSettings = "/data/apple/data.txt";

std::string picture(int width, int height) {
    return Bitmap(width, height, Color{0.9, 0.3, 0.2}).encode(ImageFormat::Png);
}

class RemoteSettings : public AppTest {
protected:
    RemoteSettings() { options.server = server.url("/data/"); }
    // Ends the app while the server member still exists, as members are destroyed before the base
    // class.
    ~RemoteSettings() override { quit(); }

    AppsRemoteDataReader& reader() { return app().module<AppsRemoteDataReader>(); }
    /// Loads what the server holds, and tells which callbacks ran, in order.
    std::vector<std::string> load(const std::string& body) {
        server.route(kSettings, {.body = body});
        return loadAsServed();
    }
    std::vector<std::string> loadAsServed() {
        std::vector<std::string> calls;
        // The done callback is handed over first but runs last. Both lambdas write to a local by
        // reference, so the wait below must outlast the reply.
        reader().Load([&] { calls.push_back("done"); }, [&] { calls.push_back("ready"); });
        wait(200ms);
        return calls;
    }
    std::vector<std::string> links() {
        wait(100ms);
        // Hands over the links and leaves the list empty, so the next call sees new ones only.
        return std::exchange(opened_, {});
    }
    void watchLinks() {
        engine().device().linkOpened.connect(app(), [this](const std::string& url) { opened_.push_back(url); });
    }

    HttpServer server;

private:
    std::vector<std::string> opened_;
};

TEST_F(RemoteSettings, AGoodFileSetsTheRunsTunablesSavedSettingsAndTheme) {
    AppState& state = app().state();
    // Old values that the file has to clear: it names an experiment without a value and a theme
    // without a picture.
    state.experimentValue = "old";
    state.theme = "snow";
    EXPECT_THAT(load(R"({"revnotimer": false, "promonotimer": false, "pubid": "maker", "showpromoafterplaynum": 3,
        "askreviewafterplaynum": 4, "extacttimediff": 60, "bonuswheelitemnum": 12, "fixedpromoid": false,
        "showpacks": false, "availabledaily": 30, "remotepackspath": "https://packs.example/data/",
        "parentalgate": "timer", "experimentname": "parentalGate", "theme": "leaves", "themestartday": 250,
        "themeendday": 300, "menupromobuttontype": "corner"})"),
                ElementsAre("ready", "done"));
    EXPECT_FALSE(state.openReviewWithoutTimer || state.openPromoWithoutTimer || state.showPacks);
    EXPECT_EQ(state.publisherID, "maker");
    EXPECT_EQ(app().consts().showPromoAfterPlayNum, 3);
    EXPECT_EQ(app().consts().askReviewAfterPlayNum, 4);
    EXPECT_EQ(app().consts().externalTimeDiff, 60s);
    EXPECT_EQ(state.bonusWheelItemsNum, 12);
    EXPECT_EQ(state.fixedPromoId, Scalar{false});
    EXPECT_EQ(state.availableDailyNum, 30);
    EXPECT_EQ(state.remotePacksPath, "https://packs.example/data/");
    EXPECT_EQ(state.parentalGate, ParentalGate::timer);
    EXPECT_EQ(state.experimentName, Scalar{"parentalGate"});
    EXPECT_FALSE(state.experimentValue);  // named without a value, which clears it
    EXPECT_EQ(state.menuPromoButtonType, "corner");
    // A new theme without its picture leaves none for the run.
    EXPECT_EQ(state.theme, "");
    // The days are taken even though the theme itself is not: 250 + 300.
    EXPECT_EQ(state.themeStartDay + state.themeEndDay, 550);

    // The saved ones outlive the run; the others start afresh.
    state.variation = 5;
    // This file names no variation, which clears the 5, and no bonuswheelitemnum, which leaves the
    // 12 as it was.
    load(R"({"theme": "leaves", "themestartday": 1, "themeendday": 2, "themebg": "http://x.example/bg.jpg"})");
    EXPECT_FALSE(state.variation);
    EXPECT_EQ(state.themeStartDay, 1);
    // After the restart the wheel's 12 is still there, while the 3 plays and 30 dailies of the
    // first file are back at 2 and 365.
    start();
    EXPECT_FALSE(app().state().openReviewWithoutTimer || app().state().showPacks);
    EXPECT_EQ(app().state().fixedPromoId, Scalar{false});
    EXPECT_EQ(app().state().bonusWheelItemsNum, 12);
    EXPECT_EQ(app().consts().showPromoAfterPlayNum, 2);
    EXPECT_EQ(app().state().availableDailyNum, 365);
}

TEST_F(RemoteSettings, EachStoreReadsTheFileOfItsOwnFolder) {
    Consts& consts = app().consts();
    for (const auto& [android, amazon, folder] :
         {std::tuple{false, false, "apple"}, {true, false, "google"}, {true, true, "amazon"}}) {
        consts.isAndroid = android;
        consts.isAmazon = amazon;
        server.route("/data/" + std::string{folder} + "/data.txt", {.body = R"({"availabledaily": 7})"});
        // Back to the default, so that the 7 must come from this pass's load. The amazon folder
        // takes both flags; android alone means google.
        app().state().availableDailyNum = 365;
        EXPECT_THAT(loadAsServed(), ElementsAre("ready", "done")) << folder;
        EXPECT_EQ(app().state().availableDailyNum, 7);
    }
}

TEST_F(RemoteSettings, ValuesOfTheWrongTypeOrUnsafeOnesAreIgnored) {
    // Both ids would lead to another folder if they were used in a path. The size check at the end
    // keeps the loop over the languages from passing on an empty list.
    const std::string languages = R"([{"id": "../../plimbleDB", "version": 99}, {"id": "en/../x", "version": 9}])";
    // availabledaily stands here twice, as 0 and as 2.5, and neither may replace 365. The
    // themeendday of 3 is a good number, but the start day beside it is not, so the end stays 0 as
    // well.
    load(R"({"availabledaily": 0, "showpromoafterplaynum": 0, "askreviewafterplaynum": -1, "revnotimer": "no",
        "showpacks": 0, "bonuswheelitemnum": 1000, "fixedpromoid": "two", "extacttimediff": "soon",
        "remotepackspath": "file:///etc/", "remotedailypath": 7, "parentalgate": "open", "availabledaily": 2.5,
        "themestartday": "spring", "themeendday": 3, "theme": "x",
        "supportLangs": )" +
         languages + R"(, "remotelangpath": "https://lang.example/"})");
    const AppState& state = app().state();
    EXPECT_EQ(state.availableDailyNum, 365);
    EXPECT_EQ(app().consts().showPromoAfterPlayNum, 2);
    EXPECT_EQ(app().consts().askReviewAfterPlayNum, 10);
    EXPECT_EQ(app().consts().externalTimeDiff, 100s);
    EXPECT_TRUE(state.openReviewWithoutTimer && state.showPacks);
    EXPECT_EQ(state.bonusWheelItemsNum, 8);
    EXPECT_EQ(state.fixedPromoId, Scalar{std::int64_t{1}});
    EXPECT_NE(state.remotePacksPath, "file:///etc/");
    EXPECT_EQ(state.parentalGate, ParentalGate::numberLock);
    EXPECT_EQ(state.themeEndDay, 0);
    for (const LanguageEntry& language : app().i10l().supportLangs()) EXPECT_TRUE(isPlainName(language.id));
    EXPECT_GT(app().i10l().supportLangs().size(), 2U);
}

TEST_F(RemoteSettings, ABadReplyChangesNothingAndTheNextLoadAsksAgain) {
    engine().network().setTimeouts({.connect = 1s, .stall = 300ms, .request = 2s});
    const std::string good = R"({"availabledaily": 40})";
    // The replies hold the good text or a part of it, so a careless reader could take the 40. The
    // large one is valid JSON followed by 2 << 20 = 2,097,152 spaces, and is refused for its size
    // alone.
    const HttpServer::Reply bad[] = {
        {.body = good, .cutAfter = 10},
        {.body = "{\"availabledaily\": 40"},
        {.status = 404, .body = good},
        {.body = R"([{"availabledaily": 40}])"},
        {.body = good + std::string(2 << 20, ' ')},
        {.body = good, .stallAfter = 5},
    };
    for (const HttpServer::Reply& reply : bad) {
        server.route(kSettings, reply);
        std::vector<std::string> calls;
        reader().Load([&] { calls.push_back("done"); }, [&] { calls.push_back("ready"); });
        // The fixed 200ms of loadAsServed() would be too short here, as the stalled reply fails
        // only after 300ms.
        EXPECT_TRUE(waitUntil([&] { return !calls.empty(); }, 5s));
        EXPECT_THAT(calls, ElementsAre("done")) << reply.body.substr(0, 30);
        EXPECT_EQ(app().state().availableDailyNum, 365);
    }
    // One request for each load: a failure is not retried until Load() is called again.
    EXPECT_EQ(std::ranges::count(server.requestedPaths(), kSettings), std::ssize(bad));
    {
        // The server is gone at the end of the block while its address stays in remoteBasePath, so
        // the next load finds nobody listening.
        HttpServer refused;
        app().consts().remoteBasePath = refused.url("/data/");
    }
    EXPECT_THAT(loadAsServed(), ElementsAre("done"));
    app().consts().remoteBasePath = server.url("/data/");
    EXPECT_THAT(load(good), ElementsAre("ready", "done"));
    EXPECT_EQ(app().state().availableDailyNum, 40);
}

// Promotions 1 and 2 are good, and 3 is the app's own. The pictures of 4, 5 and 6 lie outside
// promos/: above the data folder, beside promos/, and beside it again by a detour through it. 7 is
// good but for its picture, which the server lacks at first.
constexpr const char* kPromos = R"({"promos": [
    {"id": 1, "im": "promos/farm.png", "android": "com.example.farm", "ios": 111},
    {"id": 2, "im": "promos/sea.png", "android": "com.example.sea", "url": "https://sea.example/get"},
    {"id": 3, "im": "promos/self.png", "android": "com.example.plimble"},
    {"id": 4, "im": "../plimbleDB.json", "android": "com.example.a"},
    {"id": 5, "im": "character.json", "android": "com.example.b"},
    {"id": 6, "im": "promos/../character.json", "android": "com.example.c"},
    {"id": 7, "im": "promos/missing.png", "android": "com.example.d"}]})";

TEST_F(RemoteSettings, PromotionsAreStoredOnlyFromAWholePictureInTheirFolder) {
    server.route("/data/promos/farm.png", {.body = picture(300, 200)});
    server.route("/data/promos/sea.png", {.body = picture(200, 300)});
    server.route("/data/promos/self.png", {.body = picture(10, 10)});
    server.route("/data/promos/missing.png", {.status = 404, .body = "<html>Not found</html>"});
    app().user().playCount = 3;
    load(kPromos);
    // The pictures come by requests of their own, which get this extra time.
    wait(200ms);
    EXPECT_THAT(app().state().promos, testing::SizeIs(2));
    EXPECT_TRUE(documents.has("promos/farm.png") && documents.has("promos/sea.png"));
    EXPECT_FALSE(documents.has("promos/missing.png"));
    const auto paths = server.requestedPaths();
    // The path of promotion 6 is looked for both resolved, where it equals that of 5, and as the
    // file writes it.
    for (const char* never :
         {"/data/promos/self.png", "/plimbleDB.json", "/data/character.json", "/data/promos/../character.json"}) {
        EXPECT_EQ(std::ranges::count(paths, never), 0) << never;
    }
    EXPECT_FALSE(find({.id = "promoPopup"}));  // a play count of 3 is no multiple of 2

    // The next reading shows the stored ones at once, and asks again for the one that failed.
    server.route("/data/promos/missing.png", {.body = picture(100, 100)});
    load(kPromos);
    wait(200ms);
    // Only 1 and 2 open a popup: 7 is new in this load, and at a play count of 3 a new one stays
    // closed.
    EXPECT_THAT(findAll({.id = "promoPopup"}), testing::SizeIs(2));
    EXPECT_THAT(app().state().promos, testing::SizeIs(3));
    EXPECT_THAT(app().state().promoShown, ElementsAre(1, 2));

    start();
    EXPECT_THAT(app().state().promos, testing::SizeIs(3));
    EXPECT_EQ(app().state().promos.at(7).im, "promos/missing.png");
}

TEST_F(RemoteSettings, ANewPromotionOpensItsPopupOnEveryOtherPlayAndLeadsToItsStore) {
    server.route("/data/promos/sea.png", {.body = picture(200, 300)});
    watchLinks();
    app().user().playCount = 4;
    // This time the promotions come as an object keyed by id, which is read like the list. The
    // play count of 4 is a multiple of 2, so the popup opens with the first load.
    load(R"({"promos": {"2": {"id": 2, "im": "promos/sea.png", "android": "com.example.sea",
        "url": "https://sea.example/get"}}})");
    wait(200ms);
    ASSERT_TRUE(find({.id = "promoPopup"}));
    EXPECT_TRUE(app().state().promoShownToUser);
    tapOn({.id = "promoGo"});
    EXPECT_THAT(links(), ElementsAre("https://sea.example/get"));
    wait(400ms);
    EXPECT_FALSE(find({.id = "promoPopup"}));

    // A link that the server wrote is opened only if it leads to a store or the web.
    app().state().promos[2].url = "mailto:someone@example.com";
    auto button = reader().CreatePromoButton(engine().stage(), 2);
    ASSERT_TRUE(button);
    tap(button);
    EXPECT_THAT(links(), testing::IsEmpty());
}

TEST_F(RemoteSettings, ThePromotionButtonShowsTheFixedOrAnyStoredPromotion) {
    AppState& state = app().state();
    // With the picture among the documents and a record in the state, a button can be made without
    // any load.
    documents.write("promos/farm.png", picture(400, 400));
    EXPECT_FALSE(reader().CreatePromoButton(engine().stage()));
    state.promos[3] = {.id = 3, .im = "promos/farm.png", .android = "com.example.farm"};
    EXPECT_FALSE(reader().CreatePromoButton(engine().stage()));  // the fixed promotion, 1, is not stored
    state.fixedPromoId = false;
    const auto button = reader().CreatePromoButton(engine().stage());
    ASSERT_TRUE(button);
    // Without a place given, the button has its centre at the content's maximum x and y; a place
    // given is used as it is.
    EXPECT_NEAR(button->x() + button->width() / 2, state.maxContentX, 0.5);
    EXPECT_NEAR(button->y() + button->height() / 2, state.maxContentY, 0.5);
    EXPECT_EQ(reader().CreatePromoButton(engine().stage(), 3, 0, 0)->position(), (Vec2{0, 0}));
    state.fixedPromoId = std::int64_t{3};
    EXPECT_FALSE(reader().CreatePromoButton(engine().stage(), 4));  // one asked for by id is that one or none

    watchLinks();
    tap(button);
    // The record has no url, so the link is built from its android id.
    EXPECT_THAT(links(), ElementsAre(testing::HasSubstr("com.example.farm")));
    // Path and file are checked anew for each button: a picture outside promos/ gives none, and
    // neither does one that has been deleted.
    state.promos[3].im = "../plimbleDB.json";
    EXPECT_FALSE(reader().CreatePromoButton(engine().stage(), 3));
    std::filesystem::remove(documents / "promos/farm.png");
    state.promos[3].im = "promos/farm.png";
    EXPECT_FALSE(reader().CreatePromoButton(engine().stage(), 3));
}

TEST_F(RemoteSettings, TheParentsHubShowsTheFirstMerchandiseWhosePromotionIsStored) {
    AppState& state = app().state();
    documents.write("promos/shirt.png", picture(300, 200));
    state.promos[5] = {.id = 5, .im = "promos/shirt.png", .url = "https://shop.example/shirt"};
    state.merch = std::vector<MerchRecord>{{.id = 4}, {.id = 5}};  // 4 is no stored promotion
    gotoScene(consts::parentsScreenName);
    ASSERT_TRUE(waitForScene(consts::parentsScreenName));
    wait(500ms);
    const auto button = find({.id = "promoButton"});
    ASSERT_TRUE(button);
    const auto title = find({.text = app().i10l().getString("merchPromoTitle")});
    ASSERT_TRUE(title);
    // The title must end where the button begins, with one unit of tolerance.
    EXPECT_LE(title->bounds().right, button->bounds().left + 1);

    watchLinks();
    tap(button);
    EXPECT_THAT(links(), ElementsAre("https://shop.example/shirt"));

    // With no stored promotion left among the merchandise, opening the screen again must show no
    // button.
    state.merch = std::vector<MerchRecord>{{.id = 4}};
    gotoScene(consts::parentsScreenName);
    wait(500ms);
    EXPECT_FALSE(find({.id = "promoButton"}));
}

}  // namespace
}  // namespace plimble
