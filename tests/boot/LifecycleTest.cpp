/*
 * Takes the app through what a device does to it: quitting, suspending, resuming, turning the
 * screen, opening a link and pressing the back key. The driver sets how long the app was away, so
 * no test has to wait for real minutes. What follows is read from the app's state, the current
 * scene or the saved files.
 */
#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/json/Fields.h"
#include "app/profiles/Character.h"
#include "app/saves/User.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "harness/AppTest.h"

namespace plimble {
namespace {

using AppLifecycle = AppTest;

TEST_F(AppLifecycle, QuittingDuringTheSplashKeepsWhatWasSaved) {
    app().state().MusicVolume = 0.75;
    quit();
    const std::string saved = documents.read("plimbleDB.json");
    ASSERT_FALSE(saved.empty());

    launch();
    wait(200ms);
    engine().device().suspend();
    // An absence this long would count as another play if the splash were over. Here the saved
    // profile has not been taken up yet, so neither the count nor the file may change.
    driver().resume(500s);
    EXPECT_EQ(app().user().playCount, 0) << "a play was counted before the user was known";
    quit();
    EXPECT_EQ(documents.read("plimbleDB.json"), saved);
    EXPECT_EQ(app().state().MusicVolume, 0.75);
}

// The limit lies above 100 seconds: 100 count as the same play and 101 as a new one. An absence
// the app caused itself does not count however long it is, and resuming clears the flag, so it
// holds for one absence.
TEST_F(AppLifecycle, OnlyALongAbsenceOfTheUsersOwnCountsAsAnotherPlay) {
    struct Case {
        std::chrono::seconds away;
        bool handedOver;
        int plays;
    };
    for (const Case& each : {Case{100s, false, 0}, Case{101s, false, 1}, Case{999s, true, 0}}) {
        const int before = app().user().playCount;
        app().state().externalActionActive = each.handedOver;
        engine().device().suspend();
        driver().resume(each.away);
        EXPECT_EQ(app().user().playCount - before, each.plays) << each.away.count();
        EXPECT_FALSE(app().state().externalActionActive);
    }
}

TEST_F(AppLifecycle, ASuspendSavesUnlessTheAppHasHandedOver) {
    app().state().externalActionActive = true;
    engine().device().suspend();
    EXPECT_FALSE(documents.has("character.json"));
    driver().resume(1s);
    // The resume has cleared the flag, so this second suspend does save.
    engine().device().suspend();
    EXPECT_TRUE(documents.has("character.json"));
}

// Handed over to a photo picker or not, time away is no play, in the day's session and in the profile.
TEST_F(AppLifecycle, TimeAwayIsNotCountedAsPlay) {
    Character& character = app().character();
    const auto played = [&] {
        // Saving first brings the session file and the child's total up to date, so both are read
        // at the same moment.
        character.SaveSession();
        const Json session = Json::parse(documents.read("session1_20240315.json"));
        return std::pair{decoded(session["sessionLength"], 0), character.GetCurrent().totalTime};
    };
    for (const bool handedOver : {false, true}) {
        const auto [session, profile] = played();
        wait(10s);
        app().state().externalActionActive = handedOver;
        engine().device().suspend();
        driver().resume(150s);
        wait(10s);
        // The two waits of 10 seconds make 20, and the 150 seconds away add nothing. The values
        // from the start of the round are the base, because both sums run on from one round to the
        // next.
        EXPECT_EQ(played(), std::pair(session + 20, profile + 20)) << handedOver;
    }
}

TEST_F(AppLifecycle, TheScreenMetricsFollowTheWindow) {
    // 1113 by 742 is exactly 1.5 to 1, which still gets the wide hills. One unit less in width
    // falls below that and gets the others.
    engine().resize({1113, 742});
    EXPECT_EQ(app().state().hillsName, "main_hills_iphone");
    EXPECT_EQ(app().state().sceneOriginX, -44.5);
    engine().resize({1112, 742});
    EXPECT_EQ(app().state().hillsName, "main_hills_ipad");
}

// A scene loaded ahead, as a pack's is while its choice plays out, may be shown on a screen that has turned since.
TEST_F(AppLifecycle, AScreenLoadedAheadIsLaidOutAgainForTheScreenItIsShownOn) {
    options.size = {2520, 1080};
    launch();
    // A browser lays itself out again in place when the screen turns, and so keeps what is loaded ahead.
    gotoScene(consts::NewPacksPageName, {.section = "Create"});
    wait(1s);
    app().navigation().loadScene(consts::PaintScenePath);
    wait(100ms);
    // The turn has to come between loading and showing. The scene was laid out for the wide
    // screen, and without a new layout its controls could lie outside the narrower one.
    engine().resize({1024, 768});
    gotoScene(consts::PaintScenePath);
    wait(100ms);
    ASSERT_EQ(sceneName(), consts::PaintScenePath);
    EXPECT_TRUE(app().state().visible().contains(find({.id = "openControls"})->bounds()));
}

TEST_F(AppLifecycle, ALinkWithoutAPackLeavesThePendingOne) {
    const std::string prefix = app().consts().bundleID + "://";
    engine().device().receiveUrl(prefix + "nonesuch");
    // The scheme alone names no pack, so it must not clear the name that is waiting.
    engine().device().receiveUrl(prefix);
    // Only the app's own scheme names a pack.
    for (const char* other : {"https://example.com/farmpuzzle", "file:///x", "com.example.plimblex://farmpuzzle",
                              "xcom.example.plimble://farmpuzzle"}) {
        engine().device().receiveUrl(other);
    }
    EXPECT_EQ(app().state().deepLinkPageName, "nonesuch");
    const std::string scene = sceneName();
    // By now the waiting name has been taken up and cleared. No pack is called that, so the scene
    // stays as it was.
    wait(2s);
    EXPECT_EQ(app().state().deepLinkPageName, "");
    EXPECT_EQ(sceneName(), scene);
}

TEST_F(AppLifecycle, TheBackKeyLeadsHomeAndThereEndsTheAppOnAndroidAlone) {
    for (const DeviceKind device : {DeviceKind::Desktop, DeviceKind::Android}) {
        options.device = device;
        start();
        driver().play("Colors");
        // An open popup holds the back key, so the first press leaves the activity where it is.
        app().state().popupShowing = true;
        engine().input().pressKey(Key::Back);
        EXPECT_EQ(sceneName(), consts::HostSceneName);

        app().state().popupShowing = false;
        engine().input().pressKey(Key::Back);
        EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
        EXPECT_FALSE(engine().device().exitRequested());
        engine().input().pressKey(Key::Back);
        EXPECT_EQ(engine().device().exitRequested(), device == DeviceKind::Android);
        // The next device needs an app of its own, as the options are read at the start.
        quit();
    }
}

}  // namespace
}  // namespace plimble
