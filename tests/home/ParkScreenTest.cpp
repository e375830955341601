/*
 * Plays through the park, the menu scene with its curtains, from the greeting to the scenes its
 * buttons lead to. The tests steer by touches, waits and window sizes, then read back the scene
 * name, the nodes on screen and the sounds played. Many begin with sitThroughIntro, since the
 * attractions answer taps only when the curtains are open; those about the curtains or a launch
 * link look at the time before it as well.
 */
#include "HomeTest.h"
#include "app/Navigation.h"
#include "app/packs/PackManager.h"
#include "support/HttpServer.h"

namespace plimble {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using ParkScreenTest = HomeTest;

constexpr std::array kAttractions{"Story", "Learn", "Puzzle", "Daily", "Stickers", "Create", "Language", "Games"};

TEST_F(ParkScreenTest, TheCurtainsOpenOnlyForATapAfterTheGreetingAndOnlyOnceARun) {
    ASSERT_TRUE(waitFor({.text = "Hello! I am Zubo. Come and play with me!"}));
    // This tap falls into the greeting and must be lost: eight seconds later the scene is the
    // same, the labels are still missing and no "pop" has sounded.
    tapOn({.id = "Learn"});
    wait(8s);
    EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
    EXPECT_TRUE(find({.asset = "zuboL1"}));
    EXPECT_FALSE(find({.text = "Learn"}));
    EXPECT_THAT(takeSounds(), Not(Contains("pop")));

    sitThroughIntro();
    EXPECT_THAT(takeSounds(), Contains("pop").Times(1));
    EXPECT_TRUE(find({.text = "Learn"}));

    // Coming back to the scene within the same run finds it already open, with no curtains and
    // with its labels in place.
    gotoScene(consts::NewMenuScreenName);
    EXPECT_FALSE(find({.asset = "curtainLeft"}));
    EXPECT_TRUE(find({.text = "Learn"}));
}

TEST_F(ParkScreenTest, EachSectionSaysItsNameAndShowsItsPacks) {
    const struct {
        // The id of the attraction, the sound that speaks its name, and the id of one pack its
        // page must offer.
        const char *section, *voice, *pack;
    } roads[] = {{"Story", "story", "tripToZoo"},      {"Learn", "learn", "Colors"},
                 {"Puzzle", "puzzle", "vorovavazo"},   {"Create", "create", "paintgame"},
                 {"Language", "language", "TraceABC"}, {"Games", "games", "MemoryGame"}};
    sitThroughIntro();
    for (const auto& [section, voice, pack] : roads) {
        SCOPED_TRACE(section);
        tapOn({.id = section});
        EXPECT_EQ(sceneName(), consts::NewPacksPageName);
        wait(100ms);  // the name before is cut short
        EXPECT_THAT(takeSounds(), Contains(voice));
        EXPECT_TRUE(find({.id = pack}));
        tapOn({.id = "back"});
        ASSERT_EQ(sceneName(), consts::NewMenuScreenName);
    }
}

TEST_F(ParkScreenTest, StickersOpensTheBookAndTheCornerButtonWaitsForTheGate) {
    gotoScene(consts::NewMenuScreenName);
    // A short tap on the corner button does not lead away. The hold further down, with the timer
    // gate chosen, does.
    tapOn({.id = "parents"});
    wait(1s);
    EXPECT_EQ(sceneName(), consts::NewMenuScreenName);

    gotoScene(consts::NewMenuScreenName);
    wait(1s);
    tapOn({.id = "Stickers"});
    EXPECT_EQ(sceneName(), consts::MyStickersScreenName);

    app().state().parentalGate = ParentalGate::timer;
    gotoScene(consts::NewMenuScreenName);
    const Vec2 corner = find({.id = "parents"})->bounds().center();
    // A drag that ends where it began is a finger held still, here for six seconds.
    driver().drag(corner, corner, 6s);
    EXPECT_EQ(sceneName(), consts::parentsScreenName);
    EXPECT_THAT(takeSounds(), Contains("parents"));
}

TEST_F(ParkScreenTest, TwoTapsOnDailyStartOneLevel) {
    sitThroughIntro();
    // Clears away the sounds of the intro, so the count below covers the taps alone.
    takeSounds();
    tapAtOnce({{.id = "Daily"}, {.id = "Daily"}, {.id = "Learn"}});
    EXPECT_THAT(takeSounds(), Contains("Daily").Times(1));
    wait(5s);
    // Exactly one scene may follow. The second tap on Daily must not start another level, and the
    // tap on Learn must not open its page.
    EXPECT_THAT(takeScenes(), ElementsAre(testing::StartsWith("activity")));
    EXPECT_EQ(app().packManager().GetCurrentPackName(), "daily");
}

TEST_F(ParkScreenTest, DailyPlaysAgainAfterARestartOnTheSameDay) {
    sitThroughIntro();
    start();
    sitThroughIntro();
    tapOn({.id = "Daily"});
    wait(5s);
    EXPECT_THAT(sceneName(), testing::StartsWith("activity"));
}

TEST_F(ParkScreenTest, DailyWithoutItsPictureDoesNothingAndLocksNothing) {
    // No route is set on this server, so the picture of the day cannot be fetched from it.
    const HttpServer empty;
    options.server = empty.url("/data/");
    sitThroughIntro();
    tapOn({.id = "Daily"});
    wait(3s);
    EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
    // A failed Daily must give the screen back: if it left input blocked, this tap would go
    // nowhere.
    tapOn({.id = "Games"});
    EXPECT_EQ(sceneName(), consts::NewPacksPageName);
}

TEST_F(ParkScreenTest, ALinkAtLaunchIsFollowedOnceTheCurtainsAreOpen) {
    options.url = "com.example.plimble://vorovavazo";
    // The link has to wait as long as the curtains are closed, so ten seconds on the park is still
    // the current scene.
    wait(10s);
    EXPECT_EQ(sceneName(), consts::NewMenuScreenName);
    sitThroughIntro();
    EXPECT_TRUE(waitForScene(consts::LevelSelectScreenName));
}

TEST_F(ParkScreenTest, TheParkAndItsCurtainsFollowTheWindow) {
    for (const Size window : {Size{2520, 1080}, Size{1024, 768}, Size{1024, 742}}) {
        engine().resize(window);
        driver().step();
        const Bounds screen = app().state().visible();
        // Neither curtain spans the screen alone, so both are joined before they are compared with
        // it, with half a unit to spare for rounding.
        const Bounds curtains =
            find({.asset = "curtainLeft"})->bounds().united(find({.asset = "curtainRight"})->bounds());
        EXPECT_TRUE(curtains.grown(0.5).contains(screen));
        for (const char* id : kAttractions) EXPECT_TRUE(screen.contains(find({.id = id})->bounds())) << id;
    }
    sitThroughIntro();
}

TEST_F(ParkScreenTest, AThemeReplacesTheFirefliesFromItsFirstDayToItsLast) {
    constexpr int kToday = 75;
    const auto emittersWith = [this](int firstDay, int lastDay) {
        app().state().theme = "noSuchEffect";
        app().state().themeStartDay = firstDay;
        app().state().themeEndDay = lastDay;
        gotoScene(consts::NewMenuScreenName);
        return app().navigation().currentScene()->emitters;
    };
    // Both end days belong to the theme: 75 to 75 is in force today and leaves no emitter, as the
    // named effect brings none. A span of 76 to 365 or 1 to 74 leaves the one emitter of the
    // fireflies.
    EXPECT_THAT(emittersWith(kToday, kToday), IsEmpty());
    EXPECT_THAT(emittersWith(kToday + 1, 365), SizeIs(1));
    EXPECT_THAT(emittersWith(1, kToday - 1), SizeIs(1));
}

}  // namespace
}  // namespace plimble
