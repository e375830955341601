/*
 * Runs the cross-promotion client against a local HTTP server that plays the promotion service.
 * begin() initialises the client, which registers the install, asks for the day's promotion,
 * stores its picture and state among the documents and, if told to, shows the interstitial. The
 * tests compare the requests the server saw, the saved state with its files, and what is on the
 * stage. start() begins a new run on the same documents, so what one run saved decides what the
 * next one asks for. The tests count on the day of the month being 15.
 */
#include "app/json/Fields.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/motion/Clock.h"
#include "engine/net/Network.h"
#include "engine/render/Bitmap.h"
#include "harness/AppTest.h"
#include "remote/CrossLure.h"
#include "support/HttpServer.h"

namespace plimble {
namespace {

using testing::ElementsAre;

constexpr const char* kInstall = "/cl/install";
constexpr const char* kImpression = "/cl/impression";

std::string base64(std::string_view bytes) {
    static constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t word = 0;
        // Three bytes make a 24-bit word, with missing ones as zero. The cast keeps a byte above
        // 127 from being sign-extended over the bytes before it.
        for (std::size_t k = 0; k < 3; ++k)
            word = (word << 8) | (k < left ? static_cast<unsigned char>(bytes[i + k]) : 0U);
        // A group of n bytes gives n + 1 digits and '=' for the rest. The single byte 'A' (65)
        // makes 0x410000, whose first two groups of six bits are both 16, so the text is "QQ==".
        for (std::size_t k = 0; k < 4; ++k) text += k <= left ? kDigits[(word >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

std::string promotion(const std::string& bundle) {
    // The picture has to be a real one, since the client refuses a reply whose image does not
    // decode to a picture. The bundle tells one promotion from another.
    const std::string jpeg = Bitmap(600, 400, Color{0.2, 0.5, 0.8}).encode(ImageFormat::Jpeg);
    return Json::object()
        .set("promoImage", encode("data:image/jpeg;base64," + base64(jpeg)))
        .set("promoText", encode(std::string{"Sail away"}))
        .set("storeURL", encode("https://store.example/" + bundle))
        .set("appBundleId", encode(bundle))
        .text();
}

class CrossPromotion : public AppTest {
protected:
    CrossPromotion() {
        server.route(kInstall, {.body = "{}"});
        server.route(kImpression, {.body = promotion("com.example.sea")});
    }
    // Ends the app before the server member it talks to is destroyed.
    ~CrossPromotion() override { quit(); }

    CrossLure& client() { return app().module<CrossLure>(); }
    void begin(bool interstitial = true, bool gate = false) {
        client().init({.userId = 42,
                       .appBundleId = "com.example.plimble",
                       .URL = server.url("/cl"),
                       .parentGate = gate,
                       .variation = "b"},
                      interstitial);
        wait(300ms);
    }
    std::vector<HttpServer::Received> takePosts() {
        wait(100ms);
        return server.takeRequests();
    }
    Json savedState() { return Json::parse(documents.read(CrossLure::stateFile)); }

    HttpServer server;
};

TEST_F(CrossPromotion, WithoutAUserIdNothingIsSentOrWritten) {
    // A missing id and an id of 0 both count as no user.
    for (std::optional<std::int64_t> id : {std::optional<std::int64_t>{}, std::optional<std::int64_t>{0}}) {
        client().init({.userId = id, .URL = server.url("/cl")}, true);
    }
    wait(200ms);
    EXPECT_THAT(server.requests(), testing::IsEmpty());
    EXPECT_FALSE(documents.has(CrossLure::stateFile) || documents.has("crosslure_button.png"));
    EXPECT_FALSE(client().CreateInterstitial() || client().CreateButton(engine().stage()));
}

TEST_F(CrossPromotion, AFirstStartRegistersFetchesTheDaysPromotionAndShowsIt) {
    std::vector<std::string> links;
    engine().device().linkOpened.connect(app(), [&](const std::string& url) { links.push_back(url); });
    begin();
    const auto posts = takePosts();
    ASSERT_THAT(posts, ElementsAre(requestTo(kInstall), requestTo(kImpression)));
    for (const auto& post : posts) EXPECT_EQ(post.headers.at("content-type"), "application/json");
    const Json install = Json::parse(posts[0].body);
    EXPECT_THAT(keysOf(install), ElementsAre("applicationBundleId", "country", "deviceModel", "deviceName", "event",
                                             "hpx", "locale", "netId", "orientation", "osName", "osVersion", "sdkname",
                                             "sdkversion", "store", "variation", "wpx"));
    // The texts are joined with nothing between them: 42232 starts with the netId 42 from begin(),
    // followed by sdkversion and orientation.
    EXPECT_EQ(install["event"].text() + install["netId"].text() + install["sdkversion"].text() +
                  install["orientation"].text() + install["country"].text() + install["locale"].text(),
              R"("install"42232"US""en")");
    EXPECT_FALSE(Json::parse(posts[1].body)["event"]);
    EXPECT_FALSE(install["deviceUA"]);

    const Json state = savedState();
    EXPECT_THAT(keysOf(state), ElementsAre("imName", "promoDay", "promoText", "reg", "storeURL", "targetAppBundleId"));
    // The day is kept as text, and only as the day of the month.
    EXPECT_EQ(state["promoDay"].text() + state["reg"].text(), R"("15"true)");
    const std::string image = decoded<std::string>(state["imName"]);
    EXPECT_THAT(image, testing::MatchesRegex("im[0-9]+\\.jpg"));
    EXPECT_TRUE(documents.has(image) && documents.has("crosslure_button.png") && documents.has("crosslure_cancel.png"));

    ASSERT_TRUE(find({.id = "crosslureInterstitial"}));
    tapOn({.id = "Try It!"});
    wait(400ms);
    EXPECT_FALSE(find({.id = "crosslureInterstitial"}));
    EXPECT_THAT(links, ElementsAre("https://store.example/com.example.sea"));
    const Json click = Json::parse(takePosts().at(0).body);
    EXPECT_EQ(click["event"].text() + click["source"].text() + click["targetAppBundleId"].text(),
              R"("click""interstitial""com.example.sea")");

    // The same day of the month asks for nothing, and shows what is stored.
    start();
    begin();
    EXPECT_THAT(takePosts(), testing::IsEmpty());
    EXPECT_TRUE(find({.id = "crosslureInterstitial"}));
}

TEST_F(CrossPromotion, AFailedOrUselessReplyKeepsTheStateAndTheNextStartAsksAgain) {
    server.route(kInstall, {.status = 500});
    begin();
    // A failed install leaves no state and does not go on to the impression, as the request count
    // in the loop below confirms.
    EXPECT_FALSE(documents.has(CrossLure::stateFile));
    server.route(kInstall, {.body = "{}"});
    begin(false);
    const Json first = savedState();
    const std::string image = decoded<std::string>(first["imName"]);

    const HttpServer::Reply useless[] = {
        {.body = R"({"promoText": "none"})"},
        {.body = R"({"promoImage": "!!not base64!!"})"},
        {.body = R"({"promoImage": "aGVsbG8="})"},  // decodes, but to no picture
        {.status = 404, .body = promotion("com.example.x")},
        {.body = promotion("com.example.x"), .cutAfter = 200},
        {.body = promotion("com.example.x"), .stallAfter = 100},
        {.body = "[1, 2]"},
    };
    for (const HttpServer::Reply& reply : useless) {
        std::string saved = documents.read(CrossLure::stateFile);
        // A state from the 15th would keep the client from asking, so the saved day becomes 01. A
        // useless reply leaves it at that, so from the second pass on there is nothing to replace.
        if (const std::size_t day = saved.find("\"15\""); day != saved.npos) saved.replace(day, 4, "\"01\"");
        documents.write(CrossLure::stateFile, saved);
        server.route(kImpression, reply);
        start();
        // The timeouts are set in each new run. The short stall lets the reply that hangs fail
        // within the 800ms that begin() and the wait after it take together.
        engine().network().setTimeouts({.connect = 1s, .stall = 300ms, .request = 2s});
        begin(false);
        wait(500ms);
        // One impression came from the good start above and one from each pass so far, so the
        // first pass expects 2 and the seventh 8.
        EXPECT_EQ(std::ranges::count(server.requestedPaths(), kImpression), 2 + (&reply - useless));
        EXPECT_EQ(savedState()["imName"].text(), '"' + image + '"');
        EXPECT_EQ(savedState()["promoDay"].text(), R"("01")");
    }
    server.route(kImpression, {.body = promotion("com.example.next")});
    start();
    engine().clock().skip(2s);
    begin(false);
    EXPECT_EQ(savedState()["targetAppBundleId"].text(), R"("com.example.next")");
    EXPECT_FALSE(documents.has(image));  // the old picture goes once the new one is kept
}

TEST_F(CrossPromotion, TheButtonWaitsForAHoldAndTheTextsFollowTheLanguage) {
    begin(false, true);
    const auto button = client().CreateButton(engine().stage(), 300, 300);
    ASSERT_TRUE(button);
    // Takes away the posts of begin(), so that only those of the button are counted.
    takePosts();
    // A drag to where the button already is makes a press held still: 1000ms does not pass the
    // gate, 2000ms does.
    drag(button, button->position(), 1000ms);  // sixty frames: too short
    EXPECT_THAT(takePosts(), testing::IsEmpty());
    tap(button);
    EXPECT_THAT(takePosts(), testing::IsEmpty());
    drag(button, button->position(), 2000ms);
    const auto posts = takePosts();
    ASSERT_THAT(posts, testing::SizeIs(1));
    EXPECT_EQ(Json::parse(posts[0].body)["source"].text(), R"("button")");
    EXPECT_FALSE(findAll({.text = "Press for 3 seconds"}).size());  // the overlay has gone
    ASSERT_TRUE(client().CreateInterstitial());
    tapOn({.id = "crosslure_cancel.png"});  // closing needs no hold
    wait(400ms);
    EXPECT_FALSE(find({.id = "crosslureInterstitial"}));

    // The country matters for some languages: es in MX is es419, in ES plain es. zh_CN is
    // understood in one piece, while sv and pt-BR fall back to en.
    const std::tuple<const char*, const char*, const char*> languages[] = {
        {"es", "MX", "es419"}, {"es", "ES", "es"}, {"zh", "CN", "zhCN"},  {"zh", "TW", "zhTW"},
        {"en", "GB", "enGB"},  {"sv", "SE", "en"}, {"pt-BR", "BR", "en"}, {"zh_CN", "", "zhCN"},
    };
    for (const auto& [language, country, id] : languages) {
        EXPECT_EQ(CrossLure::detectLanguage(language, country), id) << language << country;
    }
    client().SetUILanguage("ja");
    EXPECT_EQ(client().getString("promoCTA"), "是非お試し下さい！");
    // An unknown language sets en rather than keeping ja, and an unknown key comes back as its own
    // text.
    client().SetUILanguage("xx");
    EXPECT_EQ(client().language(), "en");
    EXPECT_EQ(client().getString("unknown"), "unknown");
}

}  // namespace
}  // namespace plimble
