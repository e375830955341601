/*
 * Sends command lines to the driver and checks the JSON answers, the recorded events and what the
 * commands do to the app. Some tests also act on the device or a widget directly, to set what is
 * reported against what happened. The tests that look at the app's screens call launch first.
 */
#include "drive/Commands.h"
#include "engine/device/Device.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WebView.h"
#include "harness/AppTest.h"

namespace plimble {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Commands : public AppTest {
protected:
    // Keeps only the JSON of the answer; a test that needs the quit flag calls runCommand itself.
    std::string run(const std::string& line) { return runCommand(driver(), line).json; }
};

TEST_F(Commands, AMalformedLineIsRefusedAndDoesNothing) {
    const std::string before = run("state");
    // Among these are values that do read as numbers but are out of range, such as nan and 1e99,
    // lines with one argument too few or too many, and bytes that are not valid UTF-8.
    for (const char* line : {"dance",
                             "wait",
                             "wait soon",
                             "wait -5",
                             "wait nan",
                             "wait 1e99",
                             "wait 100 200",
                             "tap 1",
                             "drag 1 2 3 4",
                             "move 7 1 1",
                             "cancel 1.5",
                             "key space",
                             "key shift",
                             "resize 0 0",
                             "answer 1",
                             "goto nowhere",
                             "goto menuNew {",
                             "goto menuNew {\"pack\": 3}",
                             "play nothing",
                             "play Colors 99",
                             "photo /no/such.png",
                             "microphone /no/such.wav",
                             "shot /no/such/folder.png",
                             "\xff\xfe"}) {
        EXPECT_THAT(run(line), StartsWith(R"({"ok":false,"error":)")) << line;
    }
    // The state includes the clock, so this also shows that no refused wait moved time.
    EXPECT_EQ(run("state"), before);
}

TEST_F(Commands, TimeMovesOnlyWhenAsked) {
    launch();
    EXPECT_THAT(run("tree"), HasSubstr(R"("id":"splash")"));
    EXPECT_EQ(run("wait 200"), R"({"ok":true})");
    EXPECT_THAT(run("tree"), HasSubstr(R"("asset":"intro_logo")"));
    run("down 1 5 5");
    run("up 1 5 5");
    run("drag 0 0 9 9 100");
    // The wait of 200 and the drag of 100 make 300; down and up take no time.
    EXPECT_THAT(run("state"), HasSubstr(R"("time":300,"scene":null,"overlay":null,"alert":null)"));
    EXPECT_TRUE(runCommand(driver(), "quit").quit);
}

// An unattended run that never asks for its events does not grow for ever.
TEST_F(Commands, EventsKeepTheLastTenThousand) {
    // Clears what was recorded before, so that the count starts with the first link.
    driver().takeEvents();
    for (int link = 1; link <= 10'005; ++link)
        engine().device().openLink("https://example.com/" + std::to_string(link));
    const auto events = driver().takeEvents();
    // Stops the test here on a wrong count, as front and back need a list that is not empty.
    ASSERT_EQ(events.size(), Driver::kMostEvents);
    EXPECT_EQ(std::get<DriverEvent::LinkOpened>(events.front().what).url, "https://example.com/6");
    EXPECT_EQ(std::get<DriverEvent::LinkOpened>(events.back().what).url, "https://example.com/10005");
}

TEST_F(Commands, EventsTellWhatAWebViewWasAskedToLoad) {
    // The page itself goes on to a second address that carries its user agent, so a single load
    // should bring two events.
    documents.write("agent.html", "<script>location = 'plimble:userAgent=' + navigator.userAgent;</script>");
    WebView view(app(), {});
    view.load(File::document("agent.html"));
    run("wait 20");
    const std::string events = run("events");
    EXPECT_THAT(events, HasSubstr(R"("kind":"webview","url":"file://)" + documents.path() + "/agent.html\""));
    EXPECT_THAT(events, HasSubstr(R"("kind":"webview","url":"plimble:userAgent=)" + view.userAgent() + "\""));
    EXPECT_THAT(events, HasSubstr(R"("userAgent":")" + view.userAgent() + "\""));
}

TEST_F(Commands, KeysTextAndACompositionReachTheFocusedField) {
    launch();
    gotoScene("profilePage");
    wait(1500ms);
    tapOn({.id = "addLabel"});
    wait(1s);
    tapOn({.id = "nameLabel"});
    const auto field = find({.id = "nameLabel"}).as<TextField>();
    // Step by step: "Mia" loses its M at the home position, then end and left put the caret
    // between "i" and "a". The composition is held there apart from the text, which stays "ia".
    for (const char* line : {"type Mia", "key home", "key delete", "key end", "key left", "compose ré"}) run(line);
    EXPECT_EQ(field->text(), "ia");
    EXPECT_EQ(field->composition(), "ré");
    // The mouse brought no keyboard.
    EXPECT_THAT(run("tree"), Not(HasSubstr(R"("id":"keyboard")")));
    // The letter goes in at the caret, giving "ira", and compose with no text leaves nothing of
    // "ré" behind.
    run("type r");
    run("compose");
    EXPECT_EQ(field->text(), "ira");
    run("key enter");
    EXPECT_FALSE(field->focused());
}

}  // namespace
}  // namespace plimble
