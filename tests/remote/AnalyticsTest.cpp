/*
 * Checks what the analytics module posts, using a local HTTP server that records the requests. A
 * test calls allow() to permit posting, logs events or calls init(), then takes the posts and
 * compares path, headers and JSON. The restart in the last test separates what is saved from what
 * lives for one run.
 */
#include "app/Analytics.h"
#include "app/consts/Consts.h"
#include "app/json/Fields.h"
#include "app/saves/User.h"
#include "harness/AppTest.h"
#include "support/HttpServer.h"

namespace plimble {
namespace {

using testing::ElementsAre;

constexpr const char* kKey = "01234567-89ab-cdef-0123-456789abcdef";
constexpr const char* kInstall = "/prod/events/install";
constexpr const char* kSessionStart = "/prod/events/session_start";

class AnalyticsEvents : public AppTest {
protected:
    AnalyticsEvents() { options.server = server.url("/data/"); }
    // The server is a member here and is destroyed before the base class, so the app is ended
    // first.
    ~AnalyticsEvents() override { quit(); }

    void allow() {
        app().consts().isAnalyticsAllowed = true;
        app().analytics().updateFromAppServer({.key = kKey, .experimentName = "gate", .variation = 2});
    }
    /// What has been posted since the last call.
    std::vector<HttpServer::Received> takePosts() {
        wait(100ms);
        std::vector<HttpServer::Received> posts = server.takeRequests();
        std::erase_if(posts, [](const auto& request) { return request.method != "POST"; });
        return posts;
    }
    Json bodyOfTheOnlyPost() {
        const auto posts = takePosts();
        // An ASSERT cannot stand in a function that returns a value, so at(0) ends the test by
        // throwing when nothing came.
        EXPECT_THAT(posts, testing::SizeIs(1));
        return Json::parse(posts.at(0).body);
    }

    HttpServer server;
};

TEST_F(AnalyticsEvents, NothingLeavesUnlessBothSwitchesAreOn) {
    app().analytics().logEvent(Events::activityEnd);
    allow();
    // The event above came before the permission; the init below has it, but now the connections
    // are off.
    app().consts().allowExternalConnections = false;
    app().analytics().init();
    EXPECT_THAT(takePosts(), testing::IsEmpty());
}

TEST_F(AnalyticsEvents, AnEventCarriesTheCommonKeysAndItsPayload) {
    allow();
    app().analytics().logEvent(Events::activityEnd);
    const HttpServer::Received post = takePosts().at(0);
    EXPECT_EQ(post.path, "/prod/events");
    EXPECT_EQ(post.headers.at("authorization"), kKey);
    EXPECT_EQ(post.headers.at("content-type"), "application/json");
    Json body = Json::parse(post.body);
    EXPECT_THAT(keysOf(body), ElementsAre("app", "device", "et", "udt"));
    EXPECT_THAT(keysOf(body["device"]),
                ElementsAre("cc", "cpu", "did", "dmodel", "dname", "env", "hpx", "lc", "os", "pt", "store", "wpx"));
    EXPECT_EQ(body["app"].text(), R"({"aid":"plimble","aver":"3.5.3","bld":101,"var":2})");
    EXPECT_THAT(body["udt"].text(), testing::MatchesRegex(R"("Fri Mar 15 12:00:.. 2024")"));

    app().user().uid = "known";
    // The event's own uid replaces the user's "known". The expected texts keep their JSON quotes,
    // so two quote marks meet where they are joined.
    app().analytics().logExperimentEvent(Events::feedbackStarTap, {{"stars", 4}, {"uid", "other"}});
    body = bodyOfTheOnlyPost();
    EXPECT_THAT(keysOf(body), ElementsAre("app", "device", "et", "expn", "stars", "udt", "uid"));
    EXPECT_EQ(body["uid"].text() + body["et"].text(), R"("other""Feedback Star Tap")");

    engine().resize({1484, 742});
    // An empty update drops the variation but does not stop the posting.
    app().analytics().updateFromAppServer({});
    app().analytics().logEvent(Events::activityEnd);
    body = bodyOfTheOnlyPost();
    EXPECT_EQ(body["device"]["wpx"].text(), "1484");
    EXPECT_FALSE(body["app"]["var"]);
}

TEST_F(AnalyticsEvents, TheInstallIsReportedUntilTheServiceGivesAnId) {
    allow();
    app().user().orgid = 7;
    const std::string identity = R"({"data": {"uid": "u-1"}})";
    // A wrong status, a body that is no JSON and data that is no object each leave the user
    // without an id, so the next init reports the install again.
    for (const HttpServer::Reply& useless :
         {HttpServer::Reply{201, identity}, {200, "thanks"}, {200, R"({"data": 1})"}}) {
        server.route(kInstall, useless);
        app().analytics().init();
        EXPECT_THAT(takePosts(), ElementsAre(requestTo(kInstall), requestTo(kSessionStart)));
        EXPECT_FALSE(app().user().uid);
    }
    server.route(kInstall, {200, identity});
    app().analytics().init();
    // The session start already carries the new id, so it has to wait for the reply to the
    // install.
    EXPECT_EQ(Json::parse(takePosts().at(1).body)["uid"].text(), R"("u-1")");

    start();
    EXPECT_EQ(Json::parse(takePosts().at(0).body)["et"].text(), R"("Session Exit")");
    // A new run needs the permission again, while uid and orgid come back from the saves. With a
    // uid known, no second install is posted.
    allow();
    app().analytics().init();
    const Json body = bodyOfTheOnlyPost();
    EXPECT_EQ(body["et"].text() + body["uid"].text() + body["orgid"].text(), R"("Session Start""u-1"7)");
    EXPECT_THAT(documents.read("plimbleDB.json"), testing::Not(testing::HasSubstr(kKey)));
}

}  // namespace
}  // namespace plimble
