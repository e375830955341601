/*
 * Runs requests, downloads and unzipping against a local HTTP server and throwaway folders, and
 * checks Base64 decoding on its own. The fixture's helpers start one operation, step the engine
 * and return what the callback captured, so a test can treat an asynchronous call like a plain
 * function. This relies on the step delivering the callback before it returns. Tests that need
 * several operations in flight, or a frame loop, call the network directly.
 */
#include <filesystem>

#include "engine/net/Base64.h"
#include "engine/net/Network.h"
#include "engine/storage/Storage.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"
#include "support/ZipArchive.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using Phase = DownloadEvent::Phase;

class Net : public EngineTest {
protected:
    // The preset error is what a test sees if the callback never runs. The callback writes to a
    // local by reference, so the reply has to come within the step.
    Response fetch(Request request) {
        Response response{.error = "no reply"};
        network.request(owner, std::move(request), [&](const Response& reply) { response = reply; });
        engine.step();
        return response;
    }

    // Keeps the events in the order they came. Callers take back() straight away, so they count on
    // at least one event even from a failed download.
    std::vector<DownloadEvent> download(const std::string& url, const std::string& target = "file") {
        std::vector<DownloadEvent> events;
        network.download(owner, url, File::document(target),
                         [&](const DownloadEvent& event) { events.push_back(event); });
        engine.step();
        return events;
    }

    // Overwrites the same temporary archive at each call. The folder is a limit, not a prefix:
    // entries carry their full path, so "packs/farm/a" lands at exactly that place in the
    // documents.
    Outcome unzip(const std::string& archive) {
        temporary.write("pack.zip", archive);
        Outcome outcome = Outcome::failure("no reply");
        network.unzip(owner, File::temporary("pack.zip"), File::document("packs/farm"),
                      [&](const Outcome& result) { outcome = result; });
        engine.step();
        return outcome;
    }

    // Counts folders as well as files, so a stray empty folder also fails the check.
    bool documentsAreEmpty() const { return std::filesystem::is_empty(documents.path()); }

    HttpServer server;
    Network& network = engine.network();
    // The size is no multiple of 16,384, so a download ends with a partial progress step.
    const std::string payload = std::string(40'000, 'x');
};

TEST_F(Net, APostCarriesItsHeadersAndBodyAndFollowsARedirect) {
    // Status 307 obliges the client to repeat the method and body; after a 302 many clients turn a
    // POST into a GET.
    server.route("/old", {.status = 307, .location = "/new"});
    server.route("/new", {.body = "thanks"});
    const Response response = fetch({server.url("/old"), "POST", {{"Content-Type", "application/json"}}, "{}"});
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, "thanks");

    // Index 1 is the request that followed the redirect. Were it not followed, at() would throw.
    const auto received = server.requests().at(1);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.headers.at("content-type"), "application/json");
    EXPECT_EQ(received.body, "{}");
}

TEST_F(Net, LocalFilesAnswerLikeAServerButNoServerMayLeadToThem) {
    // The name is full of characters that a URL must escape: a bare "#" would start a fragment and
    // a bare "%" an escape sequence.
    const std::string url = fileUrl(temporary.write("a 100% #1@2x.json", "local"));
    EXPECT_EQ(fetch({url}).body, "local");
    EXPECT_TRUE(download(url).back().succeeded());
    // A missing file and a folder both count as an answer, status 404 with no error, and not as a
    // failed transfer.
    for (const std::string& absent : {url + "x", fileUrl(temporary.path())}) {
        const Response response = fetch({absent});
        EXPECT_EQ(response.status, 404);
        EXPECT_EQ(response.error, "");
    }

    // The redirect leads to a file that was just read successfully, so an empty body here means
    // the redirect was refused, not that the file was missing.
    server.route("/trap", {.status = 302, .location = url});
    const Response trapped = fetch({server.url("/trap")});
    EXPECT_FALSE(trapped.ok());
    EXPECT_EQ(trapped.body, "");
}

TEST_F(Net, ADownloadReportsTheSameProgressHoweverItsBytesArrive) {
    server.route("/quick", {.body = payload});
    server.route("/slow", {.body = payload, .pausePerKilobyte = 1ms});
    // Matches the members in order. Even Began must know the total of 40,000 and the status 200,
    // so it can't be reported before the response headers are in.
    const auto event = [](Phase phase, int bytes) { return testing::FieldsAre(phase, bytes, 40'000, 200, ""); };
    for (const std::string name : {"quick", "slow"}) {
        // Progress is told at each full 16,384 bytes and once more for the rest: 16,384, 32,768,
        // then the last 7,232 make 40,000. Bytes that trickle in must not add events.
        EXPECT_THAT(download(server.url("/" + name), name),
                    ElementsAre(event(Phase::Began, 0), event(Phase::Progress, 16'384), event(Phase::Progress, 32'768),
                                event(Phase::Progress, 40'000), event(Phase::Ended, 40'000)));
        EXPECT_EQ(documents.read(name), payload);
    }
}

TEST_F(Net, AFailedDownloadBeginsEndsAndLeavesNoFile) {
    // A short stall limit keeps the "/stalled" case from holding up the test.
    network.setTimeouts({.stall = 100ms});
    // The cut at 20,000 comes after the first 16,384 bytes, so the download is well under way when
    // it fails.
    server.route("/cut", {.body = payload, .cutAfter = 20'000});
    server.route("/stalled", {.body = payload, .stallAfter = 20'000});
    server.route("/loop", {.status = 302, .location = "/loop"});
    server.route("/good", {.body = payload});
    // The first seven cases fail because of the URL. The last two use a URL that works, so only
    // the target can be at fault: one lies in a folder that doesn't exist, the other outside the
    // documents.
    const std::pair<std::string, std::string> cases[] = {{server.url("/absent"), "file"},
                                                         {server.url("/cut"), "file"},
                                                         {server.url("/stalled"), "file"},
                                                         {server.url("/loop"), "file"},
                                                         {"http://127.0.0.1:1/refused", "file"},
                                                         {"gopher://127.0.0.1/", "file"},
                                                         {"", "file"},
                                                         {server.url("/good"), "no/folder"},
                                                         {server.url("/good"), "../outside"}};
    for (const auto& [url, target] : cases) {
        SCOPED_TRACE(url + " to " + target);
        const auto events = download(url, target);
        // Ends the test before front() and back() are called on an empty vector, and requires
        // Began and Ended to be two separate events.
        ASSERT_GE(events.size(), 2);
        EXPECT_EQ(events.front().phase, Phase::Began);
        EXPECT_EQ(events.back().phase, Phase::Ended);
        EXPECT_FALSE(events.back().succeeded());
        EXPECT_TRUE(documentsAreEmpty());
    }
}

TEST_F(Net, RepliesComeInTheOrderAskedAndNeverToAnOwnerThatHasGone) {
    server.route("/slow", {.body = payload, .pausePerKilobyte = 1ms});
    server.route("/stalled", {.body = payload, .stallAfter = 0});
    std::vector<int> statuses;
    // Generic because it serves both Response and DownloadEvent, which each carry a status.
    const auto note = [&](const auto& reply) { statuses.push_back(reply.status); };
    // The slow reply is asked for first, though the 404 could be ready much sooner. Seeing 200
    // before 404 shows that replies are held back to keep their order.
    network.request(owner, {server.url("/slow")}, note);
    network.request(owner, {server.url("/absent")}, note);
    {
        // This owner is gone before the engine steps, so neither of its callbacks may add a
        // status.
        Owner brief(engine);
        network.request(brief, {server.url("/report")}, note);
        network.download(brief, server.url("/stalled"), File::document("file"), note);
    }
    engine.step();
    EXPECT_THAT(statuses, ElementsAre(200, 404));
    // Losing the owner silences the reply but doesn't withdraw the request: "/report" still
    // reaches the server.
    EXPECT_THAT(server.requestedPaths(), testing::Contains("/report"));
    EXPECT_FALSE(documents.has("file"));
}

TEST_F(Net, WithAWindowAStalledDownloadHoldsUpNeitherFramesNorOtherWork) {
    server.route("/stalled", {.body = payload, .stallAfter = 100});
    server.route("/pack.zip", {.body = zipArchive({{"packs/farm/levels.json", "{}"}})});
    Network live(engine, false);
    bool unpacked = false;
    // Asked for first, so it would block what follows if downloads ran strictly one after another.
    // It also has no listener.
    live.download(owner, server.url("/stalled"), File::temporary("never"), {});
    live.download(owner, server.url("/pack.zip"), File::temporary("pack.zip"), [&](const DownloadEvent& event) {
        if (event.phase != Phase::Ended) return;
        // Unzipping starts from within the Ended callback, so the file must be complete by the
        // time Ended is reported.
        live.unzip(owner, File::temporary("pack.zip"), File::document("packs/farm"), [&](auto&) { unpacked = true; });
    });
    // Plays the part of a frame loop. The flag is a plain bool, so the callbacks have to run on
    // this thread, inside update().
    for (; !unpacked; std::this_thread::sleep_for(1ms)) live.update();
    EXPECT_EQ(documents.read("packs/farm/levels.json"), "{}");
}

// One byte now and then keeps a transfer from stalling, and an endless reply never ends by itself.
TEST_F(Net, ADownloadThatOnlyTricklesOrOutgrowsItsLimitFails) {
    // The pause of 3s stays below the stall limit of 10s, so only the limit on slowness can end
    // the trickle.
    network.setTimeouts({.stall = 10s, .slow = 1s});
    server.route("/trickle", {.body = payload, .pausePerKilobyte = 3s});
    EXPECT_FALSE(download(server.url("/trickle")).back().succeeded());

    server.route("/big", {.body = payload});
    // The limit is inclusive: a reply of 40,000 bytes passes a limit of 40,000 and fails one of
    // 1,000, leaving no file.
    for (const std::int64_t most : {1'000, 40'000}) {
        std::vector<DownloadEvent> events;
        network.download(owner, Request{.url = server.url("/big"), .mostBytes = most}, File::document("big"),
                         [&](const DownloadEvent& event) { events.push_back(event); });
        engine.step();
        EXPECT_EQ(events.back().succeeded(), most == 40'000);
        EXPECT_EQ(documents.has("big"), most == 40'000);
    }
}

TEST_F(Net, AnArchiveUnpacksIntoItsFolder) {
    // A name that ends in a slash is a folder. "packs/" is accepted as a parent of the target, the
    // empty folder is created too, and "sound" is made on the way though it has no entry.
    EXPECT_TRUE(unzip(zipArchive({{"packs/"}, {"packs/farm/empty/"}, {"packs/farm/sound/cow.mp3", payload}})));
    EXPECT_EQ(documents.read("packs/farm/sound/cow.mp3"), payload);
    EXPECT_TRUE(documents.has("packs/farm/empty"));
}

TEST_F(Net, OneHostileOrDamagedEntryFailsTheWholeArchive) {
    const ZipEntry good{"packs/farm/levels.json", "{}"};
    std::string damaged = zipArchive({good, {"packs/farm/cow.txt", "moo moo"}});
    // Swaps one stored byte without changing the length, so the entry's checksum is what gives the
    // damage away.
    damaged[damaged.find("moo moo")] = 'b';
    // The cut at 60 bytes loses the directory that a zip keeps at its end.
    std::vector<std::string> archives = {"no zip", damaged, damaged.substr(0, 60)};
    // Covers names outside the folder, a climb through "..", an absolute path and a link.
    // "packs/farmyard/a" shares its first letters with the folder, so comparing plain prefixes
    // would let it in; "packs/farm" would put a file in place of the folder itself.
    for (const ZipEntry& hostile : std::vector<ZipEntry>{{"character.json"},
                                                         {"packs/farm/../../character.json"},
                                                         {"packs/farmyard/a"},
                                                         {"packs/farm"},
                                                         {"other/"},
                                                         {documents / "absolute"},
                                                         {"packs/farm/link", "../..", true}}) {
        // The good entry comes first, so unpacking entry by entry would already have written it
        // when the hostile one is met.
        archives.push_back(zipArchive({good, hostile}));
    }
    for (const std::string& archive : archives) {
        const Outcome outcome = unzip(archive);
        EXPECT_THAT(outcome.reason, testing::ContainsRegex("^(Not a|Damaged)"));
        EXPECT_TRUE(documentsAreEmpty()) << outcome.reason;
    }
}

// A few kilobytes that would write gigabytes, or a hundred thousand files, are no pack.
TEST_F(Net, AnArchiveTooLargeOrOfTooManyEntriesIsRefusedBeforeAnythingIsWritten) {
    // Nine files of 64 MiB make 576 MiB, while 10,001 files of one byte are few bytes but too many
    // entries. Each archive breaks one limit, as the reason must tell.
    for (const auto& [archive, why] : {std::pair{zipOfZeros("packs/farm/big", 9, 64 << 20), "too large"},
                                       std::pair{zipOfZeros("packs/farm/tiny", 10'001, 1), "too many entries"}}) {
        EXPECT_LT(archive.size(), 4'000'000u);
        EXPECT_THAT(unzip(archive).reason, testing::HasSubstr(why));
        EXPECT_TRUE(documentsAreEmpty());
    }
    // 2,000 files of 100 bytes stay within both limits. Numbering starts at 0, so the last is
    // 1999.
    EXPECT_TRUE(unzip(zipOfZeros("packs/farm/many", 2'000, 100)));
    EXPECT_EQ(documents.read("packs/farm/many1999"), std::string(100, '\0'));
}

// A refused or hostile archive must not keep the genuine pack from unpacking later, nor leave half of itself behind.
TEST_F(Net, AnArchiveUnpacksWholeOrNotAtAllAndMakesWayForTheNext) {
    // Leaves a file named "sound" and a folder named "a", the reverse of what the next good pack
    // needs.
    ASSERT_TRUE(unzip(zipArchive({{"packs/farm/sound", "a file where a folder belongs"}, {"packs/farm/a/b", "x"}})));
    std::string damaged = zipArchive({{"packs/farm/levels.json", "{}"}, {"packs/farm/cow.txt", "moo moo"}});
    // Damages the second entry only, so the first would be left behind if files were written
    // straight to their place.
    damaged[damaged.rfind("moo moo")] = 'b';
    EXPECT_FALSE(unzip(damaged));
    EXPECT_FALSE(documents.has("packs/farm/levels.json"));

    EXPECT_TRUE(unzip(zipArchive({{"packs/farm/sound/cow.mp3", payload}, {"packs/farm/a", "now a file"}})));
    EXPECT_EQ(documents.read("packs/farm/sound/cow.mp3"), payload);
    EXPECT_EQ(documents.read("packs/farm/a"), "now a file");
    // Only "farm" may remain in "packs", with no working folder beside it.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(documents / "packs"), {}), testing::SizeIs(1));
}

TEST(Base64, DecodesWithOrWithoutPaddingAndRefusesAnythingElse) {
    // Line breaks are skipped. Eight characters hold six bytes, and the one "=" takes away one,
    // leaving five.
    EXPECT_EQ(decodeBase64("Zm9v\r\nYmE=\n"), "fooba");
    EXPECT_EQ(decodeBase64("Zm9vYg"), "foob");
    // The length is given because the third byte is zero and would otherwise end the string.
    EXPECT_EQ(decodeBase64("/+8A"), std::string("\xff\xef\0", 3));
    // In turn: a single character left over holds six bits, too few for a byte; text goes on after
    // padding; and a colon is outside the alphabet.
    for (const char* text : {"Zm9vY", "Zg==Zg==", "data:Zm9v"}) EXPECT_EQ(decodeBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace plimble
