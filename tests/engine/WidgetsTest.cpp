/*
 * Exercises the ready-made controls through touches and keys on a stage, and compares their
 * values, their places and the calls they make. `drag` moves a finger frame by frame, because
 * scrolling depends on the speed at which it lifts, and `listener` gathers the numbers that the
 * controls report in `heard`. The pictures come from `skin`, whose red and green frames let a test
 * tell from a single pixel which part of a control is drawn there.
 */
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "engine/widgets/ProgressView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SegmentedControl.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TabBar.h"
#include "engine/widgets/TextField.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;
using Phase = Touch::Phase;

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() : EngineTest(builtContent()) {}

    /// Twelve frames: three red ones, then green.
    ImageSheet skin() {
        Bitmap strip{96, 8, {0, 1, 0}};
        // Fills the leftmost 24 columns, which are three frames of 8, row by row; the rest keeps
        // the green that the strip starts with.
        for (int index = 0; index < 24 * 8; ++index) strip.set(index % 24, index / 24, Pixel::of({1, 0, 0}));
        return ImageSheet::uniform(engine.textures().fromBitmap(strip), {8, 8}, 12);
    }

    /// Ten frames of even movement, and a rest before the finger lifts.
    void drag(Vec2 from, Vec2 to, Millis rest = {}) {
        input.fingerDown(1, from);
        for (int frame = 1; frame <= 10; ++frame) {
            input.fingerMoved(1, from + (to - from) * frame / 10);
            engine.step();
        }
        wait(rest);
        input.fingerUp(1, to);
    }

    Ref<ScrollView> addScrollView(bool bounces) {
        // The view covers 0 to 200 across and 0 to 400 down, and its offset can run from 0 to 1400
        // - 400 = 1000.
        return stage->add<ScrollView>(ScrollViewOptions{.size = {200, 400}, .scrollHeight = 1400, .bounces = bounces})
            .at(100, 200);
    }

    Input& input = engine.input();
    std::vector<int> heard;
    std::function<void(int)> listener = [this](int value) { heard.push_back(value); };
};

TEST_F(WidgetsTest, OneFieldAtATimeTakesTheKeys) {
    std::vector<std::string> events;
    // The app hears only keys that no field takes, so Backspace and Enter do not show up as "app"
    // while a field has the focus.
    input.keyPressed.connect(owner, [&](Key) { events.emplace_back("app"); });
    const auto name = stage
                          ->add<TextField>(TextFieldOptions{.text = "A",
                                                            .onChange = [&](auto& text) { events.push_back(text); },
                                                            .onSubmit = [&] { events.emplace_back("submit"); },
                                                            .onEnded = [&] { events.emplace_back("ended"); }})
                          .at(100, 100);
    const auto age = stage->add<TextField>(TextFieldOptions{}).at(100, 200);
    // No field has the focus yet, so this text must reach neither of them.
    input.type("lost");
    tap({100, 100});
    // The line break is dropped and the rest arrives as one change, "Ané".
    input.type("n\né");
    input.pressKey(Key::Backspace);
    input.pressKey(Key::Enter);
    tap({100, 200});
    input.type("4");
    EXPECT_EQ(name->text(), "An");
    EXPECT_EQ(age->text(), "4");

    age->remove();
    // The focused field has just been removed, so the key goes to the app and not to a field that
    // is gone.
    input.pressKey(Key::Back);
    EXPECT_THAT(events, ElementsAre("Ané", "An", "submit", "ended", "app"));
}

TEST_F(WidgetsTest, AScrollViewFollowsTheFingerAndGlidesOnlyAfterAFling) {
    const auto view = addScrollView(false);
    // After the rest there is no glide, and the offset equals the 100 that the finger moved.
    drag({100, 300}, {100, 200}, 500ms);
    wait(1s);
    EXPECT_NEAR(view->offset(), 100, 1);
    EXPECT_NEAR(view->content()->toScreen().y, -100, 1);

    drag({100, 300}, {100, 200});
    wait(3s);
    // The drag alone would end at 200; whatever lies beyond that is the glide.
    EXPECT_GT(view->offset(), 300);
    EXPECT_LT(view->offset(), 500);

    view->scrollTo(5000, 10s);
    wait(5s);
    // A touch stops the view halfway through its ten seconds, and it must not resume when the
    // finger lifts.
    tap({100, 100});
    const double stopped = view->offset();
    wait(10s);
    EXPECT_EQ(view->offset(), stopped);
}

TEST_F(WidgetsTest, AScrollViewComesToRestWithinItsEnds) {
    for (const bool bounces : {false, true}) {
        const auto view = addScrollView(bounces);
        drag({100, 100}, {100, 300});
        // Pulling down at the top goes past the end only in a view that bounces.
        EXPECT_EQ(view->offset() < 0, bounces);
        wait(1s);
        EXPECT_EQ(view->offset(), 0);

        view->scrollTo(600);
        // The drag takes the offset from 600 to about 900 and the fling carries it on to the end,
        // where both kinds of view must settle at exactly 1000.
        drag({100, 390}, {100, 90});
        wait(3s);
        EXPECT_EQ(view->offset(), 1000);
    }
}

TEST_F(WidgetsTest, AScrollViewTakesADragFromItsContentButNotATapNorFromWhatCoversIt) {
    const auto view = addScrollView(false);
    const auto card = view->content()->add<Block>(Size{200, 400}).at(100, 200);
    std::vector<Phase> phases;
    int taps = 0;
    card->whenTapped([&] { ++taps; });
    card->onTouch([&](const Touch& touch) {
        // The card holds on to the touch, and the scroll view must still be able to take it over.
        card->capture(touch);
        if (!touch.moved()) phases.push_back(touch.phase);
        return true;
    });
    // A move of 10 is still a tap: the card gets its end and the view does not scroll.
    drag({100, 300}, {100, 290});
    drag({100, 300}, {100, 200}, 500ms);
    EXPECT_THAT(phases, ElementsAre(Phase::Began, Phase::Ended, Phase::Began, Phase::Cancelled));
    EXPECT_EQ(taps, 1);
    // Of the 100 moved, the first 30 pass before the view takes the touch from the card, and only
    // the remaining 70 scroll.
    EXPECT_EQ(view->offset(), 70);

    // Lies over the view and keeps the touch, so the offset stays as it was.
    stage->add<Block>(Size{200, 400}).at(100, 200)->swallowInput();
    drag({100, 300}, {100, 200});
    EXPECT_EQ(view->offset(), 70);
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerToItsEnds) {
    // The handle travels 240 - 40 = 200 units, from 100 to 300. At 150 that is 25, at 151 it is
    // 25.5 and rounds to 26, and at 151.2 it is still 26, which is not told again. Far to the
    // right it stops at 100.
    const auto slider = stage->add<Slider>(SliderOptions{{skin(), {20, 20}, {40, 40}}, 240, 10, listener}).at(200, 100);
    input.fingerDown(1, {150, 100});
    input.fingerMoved(1, {151, 400});
    input.fingerMoved(1, {151.2, 400});
    input.fingerUp(1, {900, 400});
    // Held to 0, and not told to the listener because the change came from code.
    slider->setValue(-5);
    EXPECT_THAT(heard, ElementsAre(25, 26, 100));
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(WidgetsTest, SegmentsAndTabsTellWhichWasPressed) {
    const std::vector<std::string> labels{"One", "Two", "A label that is far too long for its place"};
    const auto segments =
        stage->add<SegmentedControl>(SegmentedControlOptions{.sheet = skin(), .labels = labels, .onPress = listener})
            .at(150, 100);
    const auto tabs =
        stage->add<TabBar>(TabBarOptions{.sheet = skin(), .size = {600, 52}, .labels = labels, .onPress = listener})
            .at(300, 300);
    EXPECT_EQ(segments->size(), Size(300, 68));
    EXPECT_EQ(tabs->size(), Size(600, 52));

    // Places count from one. Each segment is 100 wide, so 290 and 210 both press the third, which
    // is told again although it is already selected. Each tab is 200 wide, so 210 presses the
    // second.
    for (const Vec2 place : {Vec2{290, 100}, Vec2{210, 100}, Vec2{210, 300}}) tap(place);
    // Selecting from code moves the selection without a call to the listener.
    tabs->select(1);
    EXPECT_THAT(heard, ElementsAre(3, 3, 2));
    EXPECT_EQ(segments->selected(), 3);
    EXPECT_EQ(tabs->selected(), 1);
}

TEST_F(WidgetsTest, AProgressViewFillsFromTheLeft) {
    const auto bar = stage->add<ProgressView>(ProgressViewOptions{skin(), {20, 20}, 200}).at(100, 100);
    const auto filledAt = [&](int x) { return engine.renderer().screenshot().at(x, 100).g > 127; };
    EXPECT_FALSE(filledAt(5));
    bar->setProgress(0.4);
    // Time for a moving fill to settle. The bar runs from 0 to 200, so 0.4 ends at 80, between the
    // two columns that are looked at.
    wait(500ms);
    EXPECT_TRUE(filledAt(75));
    EXPECT_FALSE(filledAt(85));
}

}  // namespace
}  // namespace plimble
