/*
 * Tries out the two guards of a gated button: a hold measured in frames and a lock whose number
 * words are typed as digits. The fixture counts in `passed` how often the button's action ran. For
 * the lock, openLock() comes first, then code() reads the words and type() presses the keys.
 */
#include "app/AppState.h"
#include "app/language/I10l.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "harness/AppTest.h"
#include "toolkit/Buttons.h"
#include "toolkit/HoldOverlay.h"
#include "toolkit/ParentalGateView.h"

namespace plimble {
namespace {

class Gate : public AppTest {
protected:
    // Members are initialised before this body runs, so `scene` is ready although it is declared
    // further down.
    Gate() { utils::addScenePurchaseOverlay(scene, scene.view()); }

    // Leaves finger 1 down after the given number of steps; lift() ends the touch.
    void hold(int frames) {
        engine().input().fingerDown(1, place);
        while (frames-- > 0) driver().step();
    }
    void lift() { engine().input().fingerUp(1, place); }
    bool overlayShows() { return static_cast<bool>(find({.id = "bar"})); }

    void openLock() {
        tap(place);
        wait(600ms);
    }
    /// As a grown-up reads it.
    std::string code() {
        const auto names = app().i10l().getList("numberNames");
        std::string digits;
        for (const Ref<>& word : findAll({.id = "gateWord"})) {
            // The position in the list of names picks the digit: the first name gives 1, the tenth
            // gives 0.
            digits += "1234567890"[std::ranges::find(names, word.as<Text>()->text()) - names.begin()];
        }
        return digits;
    }
    void type(const std::string& digits) {
        // The key for zero has the id "10".
        for (const char digit : digits) tapOn({.id = digit == '0' ? "10" : std::string{digit}});
    }

    TrackedScene& scene = blankScene();
    int passed = 0;
    // The offset makes the button's own coordinates differ from the screen's, so a button that is
    // put back wrongly would show up in its bounds.
    Ref<Group> shelf = scene.view()->add().at(40, 40);
    Ref<UiButton> button =
        ui::newRoundImageButton(app(), shelf, "settings", [this] { ++passed; }, {.gated = true}).at(20, 600);
    Vec2 place = button->bounds().center();
};

TEST_F(Gate, TheHoldTakesAHundredAndOneFrames) {
    app().state().parentalGate = ParentalGate::timer;
    hold(100);
    EXPECT_TRUE(overlayShows());
    // During the hold the button leaves its shelf for the front of the scene and shakes 2 away
    // from its place. Lifting early must undo both.
    EXPECT_EQ(scene.view()->children().back(), Ref<>{button});
    EXPECT_NEAR(button->bounds().center().distanceTo(place), 2, 1e-9);
    lift();
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(overlayShows());
    EXPECT_EQ(button->parent(), shelf.get());
    EXPECT_EQ(button->bounds().center(), place);

    // Frame 101 passes while the finger is still down, and the later lift must not pass again.
    hold(101);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(overlayShows());
    lift();
    EXPECT_EQ(passed, 1);
}

TEST_F(Gate, AHoldThatIsBrokenOffIsOver) {
    app().state().parentalGate = ParentalGate::timer;
    // Removing the button comes last, since no further hold could start on it.
    const Callback interruptions[]{
        [&] {
            engine().input().fingerMoved(1, {900, 100});
            engine().input().fingerMoved(1, place);
        },
        [&] { engine().input().releaseAll(); },
        [&] { button->remove(); },
    };
    for (const Callback& interrupt : interruptions) {
        hold(50);
        ASSERT_TRUE(overlayShows());
        interrupt();
        // Gives a hold that was still running time to complete.
        wait(3s);
        EXPECT_FALSE(overlayShows());
        lift();
    }
    EXPECT_EQ(passed, 0);
}

TEST_F(Gate, AnExperimentWithAValueChoosesTheGate) {
    app().state().experimentName = std::string{"parentalGate"};
    // An experiment name without a value leaves the lock in place; with the value "open" the tap
    // goes straight through.
    openLock();
    tapOn({.id = "cancel"});
    wait(600ms);
    EXPECT_EQ(passed, 0);

    app().state().experimentValue = std::string{"open"};
    tap(place);
    EXPECT_EQ(passed, 1);
}

TEST_F(Gate, TheLockOpensToEveryCodeThatItNames) {
    std::string seen;
    for (int opening = 1; opening <= 12; ++opening) {
        openLock();
        seen += code();
        // The surplus digit after a right code must not pass a second time or keep the lock open.
        type(code() + "5");
        wait(1s);
        ASSERT_EQ(passed, opening);
        ASSERT_FALSE(find({.id = "parentalGate"}));
    }
    // Proves that a zero turned up in the twelve codes, so the key with id "10" was really used.
    EXPECT_THAT(seen, testing::HasSubstr("0"));
}

TEST_F(Gate, AWrongCodeIsClearedAndTheWordsStay) {
    int failed = 0;
    ParentalGateView::create(
        app(), {}, [&] { ++passed; }, [&] { ++failed; });
    wait(600ms);
    const std::string right = code();
    // Keeps two right digits and swaps the third: 417 becomes 411, and 421 becomes 422.
    type(right.substr(0, 2) + (right[2] == '1' ? '2' : '1'));
    wait(400ms);
    EXPECT_EQ(std::pair(passed, failed), std::pair(0, 1));
    EXPECT_EQ(find({.id = "gateDigit"}).as<Text>()->text(), "");

    // This code was read before the mistake, so it opens only if the words have not changed.
    type(right);
    wait(400ms);
    EXPECT_EQ(std::pair(passed, failed), std::pair(1, 1));
}

TEST_F(Gate, TheLockShieldsTheSceneAndCancelBeatsARightCode) {
    tap(place);
    // The second tap falls on the lock and not on the button, so no second lock opens.
    tap(place);
    wait(600ms);
    EXPECT_EQ(findAll({.id = "parentalGate"}).size(), 1);

    type(code());
    // A right code does not pass at once, and a cancel in that gap wins.
    tapOn({.id = "cancel"});
    tapOn({.id = "cancel"});
    wait(1s);
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(find({.id = "parentalGate"}));
}

TEST_F(Gate, TheLockGoesWithTheScene) {
    openLock();
    type(code());
    blankScene();
    wait(1s);
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(find({.id = "parentalGate"}));
}

}  // namespace
}  // namespace plimble
