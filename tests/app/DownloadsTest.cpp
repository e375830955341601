/*
 * Downloads packs and the picture of the day from the test's own HTTP server and checks what
 * reaches the disk, the state and the listener. A test sets up replies with route(), starts the
 * app, asks for something and lets the engine run in wait(). It then compares the events, the
 * pack's status and the list of requested paths, which also shows what was not asked for again.
 * Replies that are cut, stalled, damaged or misdirected must leave the saved files as they were.
 */
#include <csignal>

#include "CoreTest.h"
#include "app/saves/DBManager.h"
#include "app/saves/UtilBase.h"
#include "desktop/Process.h"
#include "engine/net/Network.h"
#include "engine/render/Bitmap.h"
#include "support/ZipArchive.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using Phase = PackEvent::Phase;

// The content is never decoded, only counted and compared. An archive has to hold it at nearly
// full length, because a test below splits one at byte 20,006 and substr() throws beyond the end.
const std::string kPicture(40'000, 'x');

class Downloads : public CoreTest {
protected:
    Downloads() {
        server.route("/data/packs/SpotDiff.zip",
                     {.body = zipArchive({{"packs/SpotDiff/levels.json", "{}"}, {"packs/SpotDiff/1.jpg", kPicture}})});
        // The second archive unpacks into the folder of the first: SpotDiff is one pack in two
        // parts.
        server.route("/data/packs/SpotDiff2.zip", {.body = zipArchive({{"packs/SpotDiff/2.jpg", kPicture}})});
    }

    void download(const std::string& pack) {
        // Without this, the counts and the last event would mix with those of the previous
        // download.
        events.clear();
        packs().getRemotePack(pack, app(), [this, pack](const PackEvent& event) {
            events.push_back(event);
            // Checked inside the listener, so the status has to be right at the moment of each
            // event: Updating until an event is an error or completes the download, and something
            // else from then on.
            EXPECT_EQ(statusOf(pack) == PackStatus::Updating, !event.isError && !event.completed());
        });
    }
    PackStatus statusOf(const std::string& pack) { return state().packs.at(pack).status; }
    auto countOf(Phase phase) const { return std::ranges::count(events, phase, &PackEvent::phase); }

    std::vector<PackEvent> events;
};

TEST_F(Downloads, ATwoPartPackArrivesWithProgress) {
    start();
    // The second request comes while this one is still running. It must join it, since the server
    // sees each part asked for just once.
    packs().getRemotePack("SpotDiff");
    download("SpotDiff");
    wait();

    EXPECT_THAT(server.requestedPaths(), ElementsAre("/data/packs/SpotDiff.zip", "/data/packs/SpotDiff2.zip"));
    EXPECT_EQ(countOf(Phase::Began), 2);
    EXPECT_GE(countOf(Phase::Progress), 4);
    EXPECT_EQ(countOf(Phase::Unpacked), 1);
    EXPECT_GT(events.front().bytesEstimated, std::ssize(kPicture));
    EXPECT_TRUE(events.back().completed());
    // Two pictures of 40,000 bytes and the two bytes of "{}" make 80,002.
    EXPECT_EQ(state().packs.at("SpotDiff").sizeOnDisk, 2 * std::ssize(kPicture) + 2);
    EXPECT_FALSE(documents.has("packs/SpotDiff.zip"));

    saveAndRestart();
    wait();
    EXPECT_TRUE(packs().SetCurrentPackName("SpotDiff"));
    // Still the two requests from before the restart: the saved status keeps the pack from being
    // fetched again.
    EXPECT_THAT(server.requestedPaths(), testing::SizeIs(2));
}

TEST_F(Downloads, AHighResolutionScreenTakesTheLargerArchiveWhereThereIsOne) {
    options.windowSize = {2048, 1484};
    start();
    for (const char* pack : {"flow", "christmasmaze"}) {
        download(pack);
        wait();
    }
    // Neither path has a reply set up, so the downloads themselves fail; only the choice of name
    // matters here.
    EXPECT_THAT(server.requestedPaths(), ElementsAre("/data/packs/flow@2x.zip", "/data/packs/christmasmaze.zip"));
}

TEST_F(Downloads, EveryFailureEndsInPreviewAndHarmsNothing) {
    const ZipEntry data{"packs/flow/levels.json", "{}"};
    const std::string good = zipArchive({data, {"packs/flow/1.jpg", kPicture}});
    // The last phase tells how far a reply got. Ended means that the transfer failed; Unpacked
    // means that it arrived but the archive or its content was refused. The broken zip swaps six
    // bytes in the middle of the picture for six others, so its length and offsets still fit and
    // only the checksum can tell.
    const struct {
        const char* what;
        HttpServer::Reply reply;
        Phase last;
    } failures[] = {
        {"404", {.status = 404, .body = good}, Phase::Ended},
        {"cut", {.body = good, .cutAfter = 1000}, Phase::Ended},
        {"stalled", {.body = good, .stallAfter = 1000}, Phase::Ended},
        {"no zip", {.body = "<html>"}, Phase::Unpacked},
        {"broken zip", {.body = good.substr(0, 20'000) + "damage" + good.substr(20'006)}, Phase::Unpacked},
        {"over the profiles", {.body = zipArchive({data, {"character.json", "{}"}})}, Phase::Unpacked},
        {"climbing", {.body = zipArchive({data, {"packs/flow/../../plimbleDB.json", "{}"}})}, Phase::Unpacked},
        {"link", {.body = zipArchive({data, {"packs/flow/up", "../..", true}})}, Phase::Unpacked},
        {"no data", {.body = zipArchive({{"packs/flow/1.jpg", ""}})}, Phase::Unpacked},
        {"unreadable data", {.body = zipArchive({{data.name, "{"}})}, Phase::Unpacked},
    };
    start();
    app().dbManager().saveGame();
    const std::string saved = documents.read("plimbleDB.json") + documents.read("character.json");

    for (const auto& [what, reply, last] : failures) {
        SCOPED_TRACE(what);
        // Only the stalling reply gets the short limit, so that the download gives up quickly; the
        // others keep the default one.
        engine().network().setTimeouts(reply.stallAfter ? Timeouts{.stall = 200ms} : Timeouts{});
        // The path is the same in each round, so this reply replaces the previous one. The pack
        // must be back in Preview each time for the next round to mean anything.
        server.route("/data/packs/flow.zip", reply);
        download("flow");
        wait();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().phase, last);
        EXPECT_TRUE(events.back().isError);
        EXPECT_EQ(statusOf("flow"), PackStatus::Preview);
        EXPECT_EQ(documents.read("plimbleDB.json") + documents.read("character.json"), saved);
        EXPECT_FALSE(documents.has("packs/flow.zip"));
    }
    // A failed download must not be taken for an interrupted one and resumed by a new start.
    start();
    EXPECT_FALSE(packs().isDownloading("flow"));
}

TEST_F(Downloads, OneThatIsKilledMidwayResumesAtTheNextStart) {
    const std::string secondPart = zipArchive({{"packs/SpotDiff/2.jpg", kPicture}});
    server.route("/data/packs/SpotDiff2.zip", {.body = secondPart, .stallAfter = 1000});
    // The app runs in a process of its own here, because SIGKILL cannot be caught and so leaves no
    // chance to tidy up. The test starts no app on the same documents folder until that process is
    // gone.
    Process program{
        {siblingProgram("plimble-drive"), "--documents", documents.path(), "--server", server.url("/data/")},
        {"TMPDIR=" + temporary.path()}};
    program.write("play SpotDiff\n");
    // Once the second part has been asked for, its reply stalls after 1000 bytes, so the kill is
    // bound to fall in the middle of the pack.
    ASSERT_TRUE(eventually([this] { return inInList("/data/packs/SpotDiff2.zip", server.requestedPaths()); }));
    program.signal(SIGKILL);
    // A process ended by a signal is reported as 128 plus its number, as shells do: 137 for
    // SIGKILL.
    ASSERT_EQ(program.finish(), 128 + SIGKILL);
    ASSERT_TRUE(documents.has("packs/.unfinished-0"));

    server.route("/data/packs/SpotDiff2.zip", {.body = secondPart});
    start();
    wait();
    EXPECT_EQ(statusOf("SpotDiff"), PackStatus::Available);
    EXPECT_EQ(documents.read("packs/SpotDiff/2.jpg"), kPicture);
    EXPECT_FALSE(documents.has("packs/.unfinished-0"));
}

TEST_F(Downloads, OneOutlastsTheScreenThatAskedForIt) {
    start();
    {
        // The owner is destroyed at the end of this block, before the engine runs on. The listener
        // goes with it, but the download must not.
        Owner screen{engine()};
        packs().getRemotePack("SpotDiff", screen, [](const PackEvent&) { ADD_FAILURE(); });
    }
    wait();
    EXPECT_EQ(statusOf("SpotDiff"), PackStatus::Available);
}

class PictureOfTheDay : public CoreTest {
protected:
    void describe(const std::string& name, const std::string& extension) {
        const DailyData record{.image_name = name, .image_ext = extension, .width = 700};
        // The launch date is day 75 of the year, and the index that runs over 365 days is one
        // ahead: 75 % 365 + 1 = 76.
        server.route("/data/daily/day76/day.json", {.body = encode(record).text()});
    }
    /// The file of the picture that is handed over, if one is.
    std::string ask() {
        // Stays empty if the listener is never called, which is how the tests recognize a refusal.
        std::string file;
        Owner screen{engine()};
        packs().getDailyGame(screen, [&](const DailyData& record) { file = record.image_full_name; });
        wait();
        return file;
    }
};

TEST_F(PictureOfTheDay, FallsBackToThePlainImageAndIsKeptForTheDay) {
    options.windowSize = {2048, 1484};
    describe("p1", ".jpg");
    server.route("/data/daily/day76/p1.jpg", {.body = Bitmap(70, 64, Color{1, 0, 0, 1}).encode(ImageFormat::Jpeg)});
    start();
    EXPECT_EQ(ask(), "p1.jpg");

    saveAndRestart();
    // The restored picture does not count as ready until it is asked for again. That second ask is
    // answered without the server, as the three requests below all come from the first.
    EXPECT_FALSE(packs().isDailyPackReady());
    EXPECT_EQ(ask(), "p1.jpg");
    EXPECT_THAT(server.requestedPaths(),
                ElementsAre("/data/daily/day76/day.json", "/data/daily/day76/p1@2x.jpg", "/data/daily/day76/p1.jpg"));
    ASSERT_TRUE(packs().SetCurrentPackName("daily"));
    // The height follows from the picture's own proportions: 70 by 64 at the described width of
    // 700 gives 640.
    EXPECT_THAT(encode(packs().GetCurrentPackData()->assets), IsJson(R"([["p1", "p1.jpg", 700, 640, 1, 700, 640]])"));
    EXPECT_EQ(packs().currentPackFolder(), File::document("daily"));

    *options.launchTime += 24 * 60 * 60;
    start();
    EXPECT_EQ(ask(), "");
    EXPECT_EQ(ask(), "");
    // The new day adds one request to the three before, although it was asked for twice. The
    // record of day 76 stays in place, but it is not handed over.
    EXPECT_THAT(server.requestedPaths(), testing::SizeIs(4));
    EXPECT_EQ(state().dailyData->day, 76);
}

// A captive portal's page and an endless reply are both 200s.
TEST_F(PictureOfTheDay, IsKeptOnlyIfItIsAPictureOfAReasonableSize) {
    options.windowSize = {2048, 1484};
    describe("p1", ".jpg");
    server.route("/data/daily/day76/p1@2x.jpg", {.body = "<html>Please sign in</html>"});
    server.route("/data/daily/day76/p1.jpg", {.body = std::string(17 << 20, 'x')});
    start();
    EXPECT_EQ(ask(), "");
    // A refused large picture leads to the plain one, just as a missing one does.
    EXPECT_THAT(server.requestedPaths(), testing::Contains("/data/daily/day76/p1.jpg"));
    EXPECT_FALSE(documents.has("daily/p1@2x.jpg") || documents.has("daily/p1.jpg"));
}

TEST_F(PictureOfTheDay, CannotBeNamedOutOfItsFolder) {
    // Name and extension are joined, so either can carry the climb: the first pair would give
    // "../character.json". The first pair spells out its type because the bare braces after it
    // cannot be deduced.
    for (const auto& [name, extension] :
         {std::pair{"../character", ".json"}, {"p1", "./../../character.json"}, {".", "."}, {"", ""}}) {
        describe(name, extension);
        start();
        EXPECT_EQ(ask(), "");
    }
    // Only descriptions were requested, so the bad names are turned down before any picture is
    // asked for.
    EXPECT_THAT(server.requestedPaths(), testing::Each(testing::EndsWith("/day.json")));
}

}  // namespace
}  // namespace plimble
