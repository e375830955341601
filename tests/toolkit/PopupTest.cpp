/*
 * Covers what lies on top of a scene: message boxes, toasts, curtains, the preloader, loading
 * texts and the debug console. `calls` counts their callbacks and `tapsBelow` the taps that got
 * through to the scene beneath. Many tests replace the scene halfway with blankScene(), because a
 * popup must then either leave or stay without calling back into the scene that is gone.
 */
#include "app/AppState.h"
#include "app/Navigation.h"
#include "engine/device/Device.h"
#include "engine/display/Shapes.h"
#include "harness/AppTest.h"
#include "toolkit/Curtains.h"
#include "toolkit/Loading.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Notices.h"
#include "toolkit/OutputView.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

class Popups : public AppTest {
protected:
    /// Counts the taps that reach the scene.
    void watchTaps(TrackedScene& scene) {
        // Has to be added before the popup, so that it lies beneath it.
        scene.view()->add<Rect>(app().state().visible())->whenTapped([this] { ++tapsBelow; });
    }

    int tapsBelow = 0;
    int calls = 0;
    Callback count = [this] { ++calls; };
};

TEST_F(Popups, AMessageBoxIsModalAndHasClosedWhenItAnswers) {
    TrackedScene& scene = blankScene();
    watchTaps(scene);
    const std::string name = sceneName();
    // Opens a second box from the first one's answer. The first must already have closed by then,
    // or its closing would clear popupShowing for the second.
    const auto askAgain = [&] {
        utils::messageBox(scene, {.text = "Sure?", .showButton = true, .onok = [] {}, .oncancel = count});
    };
    utils::messageBox(scene, {.title = "Reset", .showButton = true, .onok = askAgain});
    // The cancel button appears only when there is an oncancel to call.
    EXPECT_FALSE(find({.id = "CancelButtonText"}));

    // Neither a tap beside the box nor the back key may get past it.
    tap(Vec2{20, 700});
    pressBack();
    EXPECT_EQ(sceneName(), name);
    tapOn({.id = "OKButtonText"});
    EXPECT_TRUE(app().state().popupShowing);
    tapOn({.id = "CancelButtonText"});
    EXPECT_FALSE(app().state().popupShowing);
    EXPECT_FALSE(find({.id = "messageBox"}));
    EXPECT_EQ(std::pair(calls, tapsBelow), std::pair(1, 0));
}

TEST_F(Popups, AMessageBoxDoesNotAnswerASceneThatHasGone) {
    utils::messageBox(blankScene(), {.text = "Sure?", .showButton = true, .onok = count});
    blankScene();
    // The box outlives its scene and can still be pressed. The press closes it and resets
    // popupShowing but does not run the callback.
    tapOn({.id = "OKButtonText"});
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(app().state().popupShowing);
}

TEST_F(Popups, AMessageBoxHoldsAllItsPartsAndStaysOnTheScreen) {
    std::string story;
    // Each sentence has 34 characters with its space, so the title of 68 below is exactly two of
    // them.
    for (int i = 0; i < 30; ++i) story += "Alle Fortschritte gehen verloren. ";
    setDyslexicFont(app(), true);
    const MessageBoxParams cases[]{{.title = "Ja?", .width = 240}, {.title = story.substr(0, 68), .text = story}};
    // Takes a copy, because the cases are const and two fields are filled in here.
    for (MessageBoxParams params : cases) {
        params.showButton = true;
        params.oncancel = count;
        const auto box = utils::messageBox(app(), params);
        const auto board = find({.id = "pinboard"});
        EXPECT_TRUE(app().state().visible().contains(board->bounds()));
        // The board's siblings are the parts of the box, so each must lie within the board.
        for (const Ref<>& part : board->parent()->children()) EXPECT_TRUE(board->bounds().contains(part->bounds()));
        box->remove();
    }
}

TEST_F(Popups, TheQuitQuestionExitsOnlyFromTheMainScreen) {
    Navigation& navigation = app().navigation();
    if (!navigation.hasScene(navigation.getMainScreenName()))
        navigation.addScene<TrackedScene>(navigation.getMainScreenName());
    blankScene();
    // The first round starts on another scene and only leads to the main screen. The second starts
    // there and really exits.
    for (const bool exits : {false, true}) {
        LoadExitPopUp(app());
        tapOn({.id = "OKButtonText"});
        EXPECT_EQ(sceneName(), navigation.getMainScreenName());
        EXPECT_EQ(engine().device().exitRequested(), exits);
    }
}

TEST_F(Popups, AToastLastsItsTimeOrAsLongAsItsScene) {
    TrackedScene& scene = blankScene();
    const auto toast =
        utils::notify(scene, {.title = "Farm", .text = "Downloading", .duration = 1s, .onComplete = count});
    // With a duration of 1s the toast is still there after 1.9s and gone by 2.1s, so appearing and
    // leaving add about a second.
    wait(1900ms);
    EXPECT_TRUE(toast && scene.isNotifying);
    wait(200ms);
    EXPECT_FALSE(toast || scene.isNotifying);
    EXPECT_EQ(calls, 1);

    // Tied to the scene, this toast goes with it and must not report completion. The one given the
    // app stays on until its time is up.
    utils::notify(scene, {.text = "Goes", .onComplete = count});
    const auto above = utils::notify(app(), {.text = "Stays"});
    // A duration of 0 means no end, so this message is still there after 6s.
    const auto lasting = utils::tempTextMessage(app(), "Lasts", {.duration = 0s});
    const auto passing = utils::tempTextMessage(app(), "Passes");
    blankScene();
    EXPECT_TRUE(above);
    wait(6s);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(lasting);
    EXPECT_FALSE(above || passing);
}

TEST_F(Popups, ClosedCurtainsCoverAScreenOfAnyShape) {
    // Nearly 4:3, wide, very wide and upright screens, so that both width and height get
    // stretched.
    for (const Size pixels : {Size{1024, 742}, Size{1920, 1080}, Size{1600, 450}, Size{600, 900}}) {
        engine().resize(pixels);
        TrackedScene& scene = blankScene();
        watchTaps(scene);
        // Drawn in by 1, so a curtain that merely touches the edge does not count as overlapping.
        const Bounds screen = app().state().visible().grown(-1);
        utils::loadCurtain(scene, scene.view(), {.startOpen = true});
        EXPECT_FALSE(scene.leftCurtain->bounds().overlaps(screen) || scene.rightCurtain->bounds().overlaps(screen));

        utils::closeCurtain(scene, 200ms, count);
        wait(300ms);
        // Taps along the bottom edge in steps of 50; a gap in the curtains would show in
        // tapsBelow.
        for (double x = screen.left; x < screen.right; x += 50) tap(Vec2{x, screen.bottom});
    }
    EXPECT_EQ(std::pair(calls, tapsBelow), std::pair(4, 0));
}

TEST_F(Popups, ThePreLoaderOpensOnceAndNotAfterItsSceneIsLeft) {
    TrackedScene& scene = blankScene();
    utils::startPreLoader(scene, scene.view(), count);
    // Starting again while the first run is under way must not bring a second call.
    utils::startPreLoader(scene, scene.view(), count);
    wait(1100ms);
    EXPECT_EQ(calls, 1);

    TrackedScene& next = blankScene();
    utils::startPreLoader(next, next.view(), count);
    // Leaves the scene before the preloader is done; the long wait then shows that its callback
    // was dropped.
    wait(500ms);
    blankScene();
    wait(2s);
    EXPECT_EQ(calls, 1);
}

TEST_F(Popups, ALoadingTextReplacesTheLastAndGoesWithTheNextScene) {
    options.device = DeviceKind::IPad;
    blankScene();
    // Sits on the stage and not in a scene, so it survives the change of scene and the text has to
    // be removed from it explicitly.
    const auto group = engine().stage()->add();
    utils::showLoading(app(), group);
    // On this device the size is taken times 0.8, so 40 becomes 32.
    EXPECT_EQ(utils::showLoading(app(), group, {.size = 40})->fontSize(), 32);
    EXPECT_EQ(group->children().size(), 1);
    blankScene();
    EXPECT_TRUE(group->children().empty());
}

TEST_F(Popups, TheDebugConsoleShowsTheNewestLineSlidesAwayAndClears) {
    blankScene();
    DEBUG_writeToOutput(app(), "unseen");
    showDebugTools(app());
    // Fills the console with many lines, so the newest can only be visible if the view follows it.
    for (int line = 1; line <= 40; ++line) DEBUG_writeToOutput(app(), "line");
    engine().unhandledError.emit("oops");
    wait(200ms);
    const auto lines = findAll({.id = "logLine"});
    const Ref<> newest = lines.back();
    // An unhandled error writes two lines, the message and then the stack trace, so the message is
    // the last but one. The pattern leaves the seconds open.
    EXPECT_THAT(lines[lines.size() - 2].as<Text>()->text(),
                testing::MatchesRegex("2024-03-15 12:00:.. Unhandled error >>> oops"));
    EXPECT_THAT(newest.as<Text>()->text(), testing::HasSubstr("stackTrace >>> "));
    EXPECT_THAT(newest.as<Text>()->text(), testing::HasSubstr("toolkit-tests+0x"));

    // Each round checks first and then taps "go", which slides the console out or in. The last tap
    // leaves it out of sight, and "zap" must still clear it.
    for (const bool showing : {true, false, true}) {
        EXPECT_EQ(app().state().visible().contains(newest->bounds()), showing);
        tapOn({.id = "go"});
        wait(600ms);
    }
    tapOn({.id = "zap"});
    EXPECT_FALSE(newest);
}

}  // namespace
}  // namespace plimble
