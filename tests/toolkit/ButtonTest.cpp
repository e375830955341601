/*
 * Presses toolkit buttons, links and check boxes with simulated fingers and checks when they act,
 * what they show and how their texts fit. The fixture opens a blank scene and offers one counting
 * callback, so most tests read from `released` how often a button acted. Buttons that are to be
 * pressed stand at kOn, while kOff is a spot clear of them for a finger that strays.
 */
#include "app/AppState.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "harness/AppTest.h"
#include "toolkit/Buttons.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

using testing::ElementsAre;

constexpr Vec2 kOn{300, 300};
constexpr Vec2 kOff{800, 600};

class Buttons : public AppTest {
protected:
    Input& input() { return engine().input(); }

    Ref<Group> view = blankScene().view();
    int released = 0;
    Callback count = [this] { ++released; };
};

TEST_F(Buttons, FollowTheFingerAndActOnlyWhenItLiftsInside) {
    const auto button = ui::newDefaultButton(app(), view, "OKButtonText", count).at(kOn);
    const double restTop = button->skin()->bounds().top;
    // Drops the sounds recorded so far, so that the next takeSounds() holds just the one made by
    // the press.
    takeSounds();

    input().fingerDown(1, kOn);
    EXPECT_THAT(takeSounds(), testing::SizeIs(1));
    // While pressed, the skin is swapped for its "Over" picture and sits 2 lower. Sliding off
    // brings the resting skin back, and sliding on again resumes the same press.
    EXPECT_EQ(find({.asset = "buttonTemplateOver"})->bounds().top, restTop + 2);
    input().fingerMoved(1, kOff);
    EXPECT_FALSE(find({.asset = "buttonTemplateOver"}));
    input().fingerMoved(1, kOn);
    input().fingerUp(1, kOn);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(find({.asset = "buttonTemplate"})->bounds().top, restTop);

    // Three presses that must not count: one that ends outside, one that begins outside, and one
    // that is cancelled over the button. `released` stays at 1.
    driver().drag(kOn, kOff, 50ms);
    driver().drag(kOff, kOn, 50ms);
    input().fingerDown(1, kOn);
    input().fingerCancelled(1);
    EXPECT_EQ(released, 1);
}

TEST_F(Buttons, ActOnceForTwoFingersAndMayRemoveThemselves) {
    const auto button = ui::newRoundImageButton(app(), view, "next", count).at(kOn);
    // Both fingers are down before either lifts, so the second lift must not act again.
    for (const int finger : {1, 2}) input().fingerDown(finger, kOn);
    for (const int finger : {1, 2}) input().fingerUp(finger, kOn);
    EXPECT_EQ(released, 1);

    // One tap takes `released` from 1 to 2, so this handler stands in for `count`; with both it
    // would be 3. It still increments after remove(), so the running handler has to outlive its
    // button's removal.
    button->whenReleased([button, this] {
        button->remove();
        ++released;
    });
    tapOn({.id = "next"});
    EXPECT_EQ(released, 2);
}

TEST_F(Buttons, SwallowTapsEvenWhileDisabled) {
    int tapsBelow = 0;
    // Added before the button and therefore beneath it, this rectangle would count a tap that the
    // button let through.
    view->add<Rect>(app().state().visible())->whenTapped([&] { ++tapsBelow; });
    const auto button = ui::newRectImageButton(app(), view, "zap", count).at(kOn);

    button->Enable(false);
    tap(kOn);
    EXPECT_EQ(released, 0);
    // A disabled button dims its icon but still takes the touch.
    EXPECT_EQ(button->icon()->alpha(), 0.6);
    button->Enable(true);
    tap(kOn);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(tapsBelow, 0);
}

TEST_F(Buttons, TellAnEventListenerInPlaceOfTheOthers) {
    std::vector<ButtonEvent::Phase> phases;
    // `count` is given for both press and release, so a single call to either would show in
    // `released`. With onEvent set, neither runs.
    ui::newButton(app(), view,
                  {.skin = "go",
                   .onPress = count,
                   .onRelease = count,
                   .onEvent = [&](const ButtonEvent& event) { phases.push_back(event.phase); }})
        .at(kOn);
    tap(kOn);
    EXPECT_THAT(phases, ElementsAre(ButtonEvent::Phase::Press, ButtonEvent::Phase::Release));
    EXPECT_EQ(released, 0);
}

TEST_F(Buttons, KeepTheirHighlightThroughAPress) {
    ui::newHighlightedTextImageButton(app(), view, {}, "clock", count,
                                      {.skin = "roundButton", .text = "3", .textOnBottom = true})
        .at(kOn)
        ->Highlight(true);
    tap(kOn);
    EXPECT_TRUE(find({.asset = "roundButtonSelect"}));
    EXPECT_FALSE(find({.asset = "roundButton"}));
}

TEST_F(Buttons, ThatAreLinksTakeTouchesAroundTheirText) {
    const auto link = ui::newLinkButton(app(), view, "termsOfUse", count).at(kOn);
    // The touch area is measured against the text: from its middle, 0.5 of the width is the edge.
    // 0.54 across and 0.7 down still hits, 0.6 across misses, hence one release from two taps.
    const Size words = link->text()->size();
    tap(kOn + Vec2{0.54 * words.width, 0.7 * words.height});
    tap(kOn + Vec2{0.6 * words.width, 0});
    EXPECT_EQ(released, 1);
}

TEST_F(Buttons, KeepAnyTextOnTheirFaceAndClearOfTheIcon) {
    // A short word, a long single word, a sentence with spaces, and scripts that are written with
    // few spaces or none, each of which breaks lines differently.
    const char* texts[]{"OK",
                        "Datenschutzbestimmungen",
                        "Показать все занятия для детей",
                        "ตั้งค่าสำหรับผู้ปกครองและเด็ก",
                        "保護者のための設定をひらく",
                        "माता-पिता के लिए सेटिंग"};
    for (const bool dyslexic : {false, true}) {
        setDyslexicFont(app(), dyslexic);
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            for (const bool wrap : {false, true}) {
                const auto button = ui::newTextImageButton(
                    app(), view, {}, "mail", {},
                    {.text = text, .overlayScale = 0.7, .overlayOffset = -150, .wrapText = wrap});
                EXPECT_TRUE(button->skin()->bounds().contains(button->text()->bounds()));
                EXPECT_FALSE(button->icon()->bounds().overlaps(button->text()->bounds()));
                // Shrinking to fit must not end in unreadably small letters.
                EXPECT_GT(button->text()->fontSize(), 12);
            }
        }
    }
}

TEST_F(Buttons, TextsShrinkRatherThanCutAWord) {
    const auto word = ui::newText(app(), view, "Datenschutzbestimmungen", {.size = 40, .maxWidth = 200, .wrap = true});
    // Two lines would be about twice the font size high, so a height below 1.5 proves that the
    // word stayed on one line. The Japanese text may break between characters and keeps its 40.
    EXPECT_LT(word->height(), 1.5 * word->fontSize());
    EXPECT_EQ(ui::fittedSize(app(), "保護者のための設定をひらく", {.size = 40, .maxWidth = 200, .wrap = true}), 40);

    // Both strings have ten characters and the same box. Fitting by width cuts 30 to three
    // quarters, the default fit leaves it alone.
    EXPECT_EQ(adjustFontSizeByHeight(app(), 30, "äöüäöüäöüä", {150, 38}, FitBy::Width), 22.5);
    EXPECT_EQ(adjustFontSizeByHeight(app(), 30, "0123456789", {150, 38}), 30);
}

TEST_F(Buttons, CheckBoxesToggleBeforeTheyTell) {
    std::vector<bool> told;
    const auto box =
        ui::newDefaultCheckBoxButton(app(), view, "music", true, [&](bool ticked) { told.push_back(ticked); }).at(kOn);
    // The box starts ticked, so the first tap clears it and tells false. The drag that leaves the
    // box changes nothing, and the last tap tells true.
    tap(box);
    EXPECT_FALSE(find({.asset = "vsign"}));
    driver().drag(kOn, kOff, 50ms);
    tapOn({.asset = "checkbox"});
    EXPECT_THAT(told, ElementsAre(false, true));
    EXPECT_TRUE(box->State());
}

}  // namespace
}  // namespace plimble
