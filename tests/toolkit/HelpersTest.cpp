/*
 * Runs the helpers that scenes are built from: timers and tweens, number texts, controls,
 * movement, walls and furniture that follows the window. Most tests act on a 40 by 40 box at (500,
 * 400) in a blank scene, let time pass with wait() and then look at the box or at `calls`. The
 * conversions at the end need no app and so use no fixture.
 */
#include "app/AppState.h"
#include "app/json/Json.h"
#include "engine/physics/Physics.h"
#include "harness/AppTest.h"
#include "media/EmitterEffects.h"
#include "toolkit/Antics.h"
#include "toolkit/Controls.h"
#include "toolkit/Conversions.h"
#include "toolkit/Furniture.h"
#include "toolkit/Numerals.h"
#include "toolkit/SceneTasks.h"
#include "toolkit/Walls.h"

namespace plimble {
namespace {

class Helpers : public AppTest {
protected:
    TrackedScene& scene = blankScene();
    Ref<Group> view = scene.view();
    Ref<> box = view->add<Rect>(Size{40, 40}).at(500, 400);
    int calls = 0;
    Callback count = [this] { ++calls; };
};

TEST_F(Helpers, AScenePausesResumesAndCancelsAllThatItStarted) {
    const auto words = scene.animatedTexts.emplace_back(view->add());
    // Of the three counted jobs only this one is short enough to finish in the 200ms between
    // resuming and cancelling, which is why `calls` ends at 1.
    scene.tween(box, {.dx = 100, .time = 100ms, .onComplete = count});
    scene.tween(box, {.dy = 100, .time = 1s, .onComplete = count});
    scene.after(1s, count);
    const auto snow = app().emitterEffects().showBGEffect("snow", view, scene);

    utils::stopTransitionsAndTimers(scene, StopMode::Pause);
    wait(2s);
    EXPECT_EQ(calls, 0);
    // Pausing removes animated texts for good and clears the snow's particles, but the snow effect
    // itself survives and starts again on Resume.
    EXPECT_FALSE(words);
    EXPECT_EQ(snow->particleCount(), 0u);
    utils::stopTransitionsAndTimers(scene, StopMode::Resume);
    wait(200ms);
    EXPECT_GT(snow->particleCount(), 0u);
    // Called without a mode, it cancels: the remaining tween and timer never report, and the snow
    // is gone.
    utils::stopTransitionsAndTimers(scene);
    wait(2s);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(snow);
}

TEST_F(Helpers, NumbersAreSpeltGroupedAndSpoken) {
    // Letters run through the capitals first, so 26 is Z and 27 starts over with a small a.
    // Without a mode the number stays in digits.
    EXPECT_EQ(utils::num2Text(26, SeqMode::EnABC) + utils::num2Text(27, SeqMode::EnABC) + utils::num2Text(27), "Za27");
    EXPECT_EQ(utils::abc2num("z"), 26);
    EXPECT_EQ(utils::abc2num("A"), 1);
    const std::pair<double, const char*> cases[]{
        {999, "999"}, {-1000, "-1,000"}, {1234.5, "1,234.5"}, {123456789, "123,456,789"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(utils::GroupDigits(app(), number), text);

    takeSounds();
    // 30 is the fourth small letter (30 - 26 = 4) and is spoken with the recording "abc4". The 7
    // stays silent because voiceOver is off by then.
    utils::num2voice(app(), 30, SeqMode::EnABC);
    wait(50ms);
    app().state().voiceOver = false;
    utils::num2voice(app(), 7);
    wait(50ms);
    EXPECT_THAT(takeSounds(), testing::ElementsAre("abc4"));

    options.locale = "de-DE";
    // The app is already running with the earlier locale, so it has to start again to take up the
    // new one.
    start();
    EXPECT_EQ(utils::GroupDigits(app(), 1234567), "1.234.567");
}

TEST_F(Helpers, AProgressBarShowsItsShare) {
    struct Case {
        double end;
        bool percent;
        double value, share;
        const char* text;
    };
    // The share is value / end, held within 0 and 1: 10 / 200 gives 0.05, 900 / 200 gives 1. An
    // end of 0 gives 0 instead of a division, and -1 shows the amount alone with a full bar. 0.29
    // * 100 falls just below 29 in floating point, so cutting off the fraction would show 28%.
    const Case cases[]{{200, true, 10, 0.05, " 5%"},
                       {100, true, 29, 0.29, "29%"},
                       {200, true, 900, 1, "100%"},
                       {0, true, 0, 0, " 0%"},
                       {0, true, 50, 0, " 0%"},
                       {-1, false, 2.5e6, 1, "2,500kb"},
                       {4e6, false, 1e6, 0.25, "1,000 / 4,000"}};
    for (const Case& each : cases) {
        const auto bar =
            utils::createProgressBar(app(), view, {.end = each.end, .showText = true, .percent = each.percent});
        bar->setProgressValue(each.value);
        EXPECT_DOUBLE_EQ(bar->progress(), each.share);
        EXPECT_TRUE(find({.text = each.text})) << each.text;
        // Several cases share the text " 0%", so a bar left standing could satisfy the next
        // search.
        bar->remove();
    }
}

TEST_F(Helpers, SlidersAndSegmentsTellTheirListeners) {
    const auto slider =
        utils::createSliderControl(
            app(), view, {.value = 20, .onChange = [](SliderControl& control, int value) { control.setText(value); }})
            .at(100, 100);
    // The finger ends far to the right, which must stop at the slider's top value, 100.
    drag(slider, {900, 100});
    EXPECT_TRUE(find({.text = "100"}));

    utils::createSegmentControl(app(), view,
                                {.labels = {"Small", "Large"}, .onPress = [this](int segment) { calls = segment; }})
        .at(500, 600);
    tapOn({.text = "Large"});
    // Segments are numbered from 1, so the second one reports 2.
    EXPECT_EQ(calls, 2);
}

TEST_F(Helpers, ABloomCountsItsGlowsAndEndsWithItsImage) {
    utils::bloom(scene, box, {.count = 3, .time = 100ms, .onEach = count});
    wait(100ms);
    EXPECT_NEAR(box->filter()->amount, 0.4, 0.07);
    wait(2s);
    EXPECT_EQ(calls, 3);

    // An endless bloom has no last glow to stop it; removing its image must do so before it counts
    // even one.
    utils::bloom(scene, box, {.count = kForever, .time = 100ms, .onEach = count});
    box->remove();
    wait(1s);
    EXPECT_EQ(calls, 3);
}

TEST_F(Helpers, APathKeepsThePaceOfItsFirstLegUntilItIsCancelled) {
    // With useDelta both points are measured from the start, giving (502, 400) and (502, 410). The
    // first leg covers 2 units in 1s, so the second needs 5s for its 10. After 3.5s the box is
    // 2.5s into it, at y 405, and it arrives at 6s.
    utils::setPath(scene, box, {{{2, 0}}, {{2, 10}}},
                   {.useDelta = true, .constantTime = 1s, .spin = true, .callBack = count});
    wait(3500ms);
    EXPECT_LT(box->position().distanceTo({502, 405}), 0.1);
    wait(2600ms);
    EXPECT_EQ(box->position(), Vec2(502, 410));
    EXPECT_EQ(box->rotation(), -60);

    // These points are absolute, and the first is where the box already stands, so the first leg
    // has no length. Cancelling by tag must stop the walk on its way and leave `calls` at the 1
    // from the first path.
    utils::setPath(scene, box, {{box->position()}, {{0, 0}}}, {.constantTime = 1s, .tag = "walk", .callBack = count});
    wait(700ms);
    scene.cancelTagged("walk");
    wait(2s);
    EXPECT_GT(box->x(), 100);
    EXPECT_EQ(calls, 1);
}

TEST_F(Helpers, AFigureComesBackDownHoweverOftenItIsTapped) {
    box->onTap(utils::onMovingObjectTap(app(), scene, box));
    double highest = box->y();
    for (int i = 0; i < 120; ++i) {
        tap(box);
        // y grows downwards, so the smallest y is the highest point. However fast the taps come,
        // the climb stops about 250 above the start.
        highest = std::min(highest, box->y());
    }
    wait(1s);
    EXPECT_NEAR(highest, 150, 30);
    EXPECT_NEAR(box->y(), 400, 1e-6);
}

TEST_F(Helpers, WallsKeepABodyOnTheScreen) {
    utils::addBorders(app(), view);
    // With gravity off, the velocity alone moves the body. Over the 5s it would travel 3,500 units
    // sideways if no wall turned it back.
    app().physics().setGravity({});
    app().physics().start();
    app().physics().addBody(box, {.radius = 20}).setVelocity({700, 500});
    for (int i = 0; i < 10; ++i) {
        wait(500ms);
        EXPECT_TRUE(app().state().visible().contains(box->position()));
    }
}

TEST_F(Helpers, FurnitureFollowsTheWindowAndPlatesTheirObjects) {
    // Scale and anchor differ from the defaults, so a plate built from the plain size or position
    // would miss the box.
    const auto plate = utils::createBGForObj(box.with({.anchor = anchor::kTopLeft, .scale = 2}), view);
    EXPECT_EQ(plate->bounds(), box->bounds().grown(12));
    // The plate lies directly beneath its object, with nothing between them.
    EXPECT_EQ(*view->indexOf(plate) + 1, view->indexOf(box));

    const auto background = utils::createBG(app(), view);
    const auto picture = view->add<Rect>(Size{400, 200});
    utils::coverKeepingShape(picture);
    const auto back = utils::addBackButton(app(), view, count);
    // All three pieces were laid out for the old window and must adapt by themselves.
    engine().resize({1920, 1080});
    EXPECT_TRUE(background->bounds().grown(0.01).contains(app().state().visible()));
    EXPECT_NEAR(back->bounds().left, app().state().sceneX + 10, 0.01);
    // A picture twice as wide as it is high fills a wide window by its width and a tall one by its height.
    for (const Size window : {Size{2520, 1080}, Size{800, 1000}}) {
        engine().resize(window);
        const Bounds visible = app().state().visible();
        EXPECT_TRUE(picture->bounds().grown(0.01).contains(visible)) << window.width;
        EXPECT_NEAR(picture->bounds().width(), 2 * picture->bounds().height(), 0.01);
        // The smaller overhang is zero, so the picture is no bigger than covering the window
        // requires.
        EXPECT_NEAR(
            std::min(picture->bounds().width() - visible.width(), picture->bounds().height() - visible.height()), 0,
            0.01);
    }
}

TEST(Conversions, ReadTimesAndWriteTables) {
    const auto noon = utils::makeTimeStamp("2024-03-15T12:00:00");
    ASSERT_TRUE(noon);
    EXPECT_EQ(utils::makeTimeStamp("2024-03-15 12:00:05-30"), *noon + 5 - 30 * 60);
    EXPECT_EQ(utils::makeTimeStamp("Fri Mar 15 12:00:00 GMT 2024", DateFormat::Ctime), noon);
    // A date without a time of day is refused.
    EXPECT_FALSE(utils::makeTimeStamp("2024-03-15"));
    // Array entries are numbered from 1, and each nested level is indented by two spaces.
    EXPECT_EQ(utils::tableToString(Json::parse(R"({"a": [true, "x"], "b": 2})")), "a:\n  1: true\n  2: x\nb: 2\n");
}

}  // namespace
}  // namespace plimble
