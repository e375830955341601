/*
 * Drives text fields the way a player does, with a mouse, a finger, a hardware keyboard, an input
 * method and the keys of the on-screen keyboard, and checks text, caret, focus and callbacks after
 * each. Input goes in through `input` or through taps on the stage, so it passes through the
 * engine's own routing to whichever field has the focus. Caret positions are byte offsets into
 * UTF-8 text, which is why the expected values are sizes of strings. The keyboard slides, so a
 * test has to let time pass before it aims at a key or at a field that was moved out of the way.
 */
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/text/Characters.h"
#include "engine/widgets/Keyboard.h"
#include "engine/widgets/TextField.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

using testing::ElementsAre;

class TextFieldTest : public EngineTest {
protected:
    TextFieldTest() : EngineTest(builtContent()) {}

    Ref<TextField> addField(Vec2 at, TextFieldOptions options = {}) {
        // Overrides any size in the options, so every field made here is 300 by 40 and the places
        // that the tests click stay inside it.
        options.size = {300, 40};
        return stage->add<TextField>(std::move(options)).at(at);
    }
    // A mouse click, unlike `tap`, gives a field the focus without bringing up the on-screen
    // keyboard.
    void click(Vec2 at) {
        input.fingerDown(kMouseFinger, at);
        input.fingerUp(kMouseFinger, at);
    }
    /// Taps the key of the on-screen keyboard with that id, once it has slid up.
    void press(const std::string& id) {
        wait(300ms);
        const Ref<> key = find(*stage, id);
        ASSERT_TRUE(key) << "no key " << id;
        tap(key->bounds().center());
    }
    // Searches depth first, comparing a child before what is inside it, and returns the first
    // match or an empty reference.
    static Ref<> find(const Group& group, const std::string& id) {
        for (const Ref<>& child : group.children()) {
            if (child->id() == id) return child;
            if (const Group* inner = child->asGroup()) {
                if (Ref<> found = find(*inner, id)) return found;
            }
        }
        return {};
    }

    Input& input = engine.input();
    Keyboard& keyboard = engine.keyboard();
};

TEST_F(TextFieldTest, TheCaretMovesAndDeletesByWholeCharactersInEveryScript) {
    struct Case {
        const char* text;
        const char* first;  ///< Its first character as a reader sees it, and its last.
        const char* last;
    };
    // The last character may be several code points. "नमस्ते" is 18 bytes and its last character
    // 12, so Left from the end must land on 6, and the first character ends at 3.
    const Case cases[]{
        {"Ann", "A", "n"},
        {"Привет", "П", "т"},
        {"สวัสดี", "ส", "ดี"},
        {"नमस्ते", "न", "स्ते"},
        {"日本語", "日", "語"},
        {"한국어", "한", "어"},
        {"中文字", "中", "字"},
        {"éa👍🏽", "é", "👍🏽"},
        {"👨‍👩‍👧x🇫🇷", "👨‍👩‍👧", "🇫🇷"},
    };
    const auto field = addField({300, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        field->setText("");
        field->focus();
        input.type(text);
        EXPECT_EQ(field->caret(), text.size());

        input.pressKey(Key::Left);
        EXPECT_EQ(field->caret(), text.size() - std::string{c.last}.size());
        input.pressKey(Key::Home);
        input.pressKey(Key::Right);
        EXPECT_EQ(field->caret(), std::string{c.first}.size());
        input.pressKey(Key::Backspace);
        input.pressKey(Key::End);
        input.pressKey(Key::Backspace);
        // What is left once the first and last characters are deleted, as "म" of "नमस्ते". No case
        // may have an empty middle, or the Delete below would have nothing to take and the count
        // of stops would not fall by one.
        const std::string middle = text.substr(std::string{c.first}.size(),
                                               text.size() - std::string{c.first}.size() - std::string{c.last}.size());
        EXPECT_EQ(field->text(), middle);
        input.pressKey(Key::Home);
        input.pressKey(Key::Delete);
        // Left at the very start has to stay at 0.
        input.pressKey(Key::Left);
        EXPECT_EQ(field->caret(), 0u);
        EXPECT_EQ(characterStops(field->text()).size(), characterStops(middle).size() - 1);
    }
}

TEST_F(TextFieldTest, ACompositionShowsAtTheCaretUntilItIsCommitted) {
    std::vector<std::string> changes;
    const auto field =
        addField({300, 100}, {.placeholder = "Name", .onChange = [&](auto& text) { changes.push_back(text); }});
    click({300, 100});
    ASSERT_TRUE(field->focused());
    ASSERT_TRUE(input.textArea());
    const Bounds before = *input.textArea();

    input.type("ab");
    input.pressKey(Key::Left);
    // The 3 is a byte offset into the composition, just after "に".
    input.compose("にほ", 3);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->composition(), "にほ");
    // The input method's window follows the caret, which stands inside the composition.
    EXPECT_GT(input.textArea()->left, before.left);
    // Committed text takes the place of the composition at the caret between "a" and "b", which
    // leaves the caret at 1 + 6 = 7 bytes.
    input.type("日本");
    EXPECT_EQ(field->text(), "a日本b");
    EXPECT_EQ(field->caret(), std::string{"a日本"}.size());
    EXPECT_EQ(field->composition(), "");
    // Composing changes nothing that the listener hears: there is one call for "ab" and one for
    // the commit.
    EXPECT_THAT(changes, ElementsAre("ab", "a日本b"));

    input.compose("ご", 3);
    // An empty composition withdraws the one before it and leaves the text as it was.
    input.compose("", 0);
    EXPECT_EQ(field->text(), "a日本b");
    input.pressKey(Key::Enter);
    EXPECT_FALSE(input.textArea());
}

TEST_F(TextFieldTest, OneFieldHasTheFocusAndOnlyAFingerBringsTheKeyboard) {
    std::vector<std::string> events;
    const auto name = addField({300, 100}, {.onSubmit = [&] { events.emplace_back("submit"); },
                                            .onEnded = [&] { events.emplace_back("ended name"); }});
    const auto age = addField({300, 200}, {.onEnded = [&] { events.emplace_back("ended age"); }});

    click({300, 100});
    EXPECT_TRUE(name->focused());
    EXPECT_FALSE(keyboard.shown());

    tap({300, 200});
    EXPECT_FALSE(name->focused());
    EXPECT_TRUE(age->focused());
    EXPECT_TRUE(keyboard.shown());

    // A touch on the keyboard keeps the focus; one beside the fields takes it.
    press("key q");
    EXPECT_TRUE(age->focused());
    EXPECT_EQ(age->text(), "q");
    tap({800, 150});
    EXPECT_FALSE(age->focused());
    EXPECT_FALSE(keyboard.shown());

    tap({300, 100});
    press("keyboardEnter");
    EXPECT_FALSE(name->focused());
    EXPECT_FALSE(keyboard.shown());
    // Each loss of focus is told once, whether it went to another field, to a touch on empty stage
    // or to Enter. Enter submits first and ends the field afterwards.
    EXPECT_THAT(events, ElementsAre("ended name", "ended age", "submit", "ended name"));
}

TEST_F(TextFieldTest, TheKeyboardTypesTheLanguagesLetters) {
    struct Case {
        const char* language;
        std::vector<std::string> keys;
        const char* typed;
    };
    // Some keys alter what was typed before them. In Korean, "ㅎㅏㄴ" makes 한, but a vowel after it
    // draws the ㄴ into the next syllable, giving 하나, and Backspace takes back a single letter of
    // it. In Japanese, ゛ turns か into が and 小 turns つ into っ. Shift in English lasts for one
    // letter, so "key i" is found in lower case right after "key H".
    const Case cases[]{
        {"en", {"keyboardShift", "key H", "key i", "keyboardSpace", "keyboardPage", "key 4"}, "Hi 4"},
        {"ru", {"keyboardShift", "key М", "key и", "key р"}, "Мир"},
        {"ko", {"key ㅎ", "key ㅏ", "key ㄴ", "key ㄱ", "key ㅡ", "key ㄹ"}, "한글"},
        {"ko", {"key ㅎ", "key ㅏ", "key ㄴ", "key ㅏ", "keyboardBackspace", "key ㅏ"}, "하나"},
        {"ja", {"key か", "key ゛", "key つ", "key 小", "key こ", "key う"}, "がっこう"},
        {"th", {"key ม", "keyboardShift", "key ี", "keyboardShift", "key ม"}, "มีม"},
        {"hi", {"key न", "key म", "key स", "key ्", "key त", "keyboardShift", "key े"}, "नमस्ते"},
        {"zhCN", {"key n", "key i"}, "ni"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        keyboard.setLanguage(c.language);
        std::string submitted;
        const auto field = addField({300, 100});
        field->setText("");
        tap({300, 100});
        for (const std::string& key : c.keys) press(key);
        press("keyboardEnter");
        EXPECT_EQ(field->text(), c.typed);
        // The next case puts its field in the same place, so this one has to be gone for the tap
        // to reach the new one.
        field->remove();
    }
}

TEST_F(TextFieldTest, AFieldFollowsItsPanelAndStaysInSightAboveTheKeyboard) {
    const auto panel = stage->add().at(100, 600);
    panel->setScale(1.5);
    // The panel's scale applies to the place as well: 600 + 1.5 × 60 = 690 down the screen, low
    // enough for the keyboard to cover the field unless it is lifted.
    const auto field = panel->add<TextField>(TextFieldOptions{.size = {200, 32}, .text = "abcdef"}).at(100, 60);
    const Bounds shown = field->bounds();
    ASSERT_GT(shown.bottom, 700);

    // A touch near the left edge puts the caret at the start.
    tap({shown.left + 8, shown.center().y});
    ASSERT_TRUE(field->focused());
    EXPECT_EQ(field->caret(), 0u);
    // Time for the keyboard to arrive and the field to move, since the bounds compared below are
    // those at rest.
    wait(500ms);
    const Bounds keys = find(*stage, "keyboard")->bounds();
    EXPECT_NEAR(keys.bottom, engine.screen().visible().bottom, 1);
    EXPECT_LT(field->bounds().bottom, keys.top);
    EXPECT_GT(field->bounds().top, engine.screen().visible().top);

    // The bounds are read anew because the field has moved up. A touch past the last letter puts
    // the caret behind all six.
    tap({field->bounds().right - 4, field->bounds().center().y});
    EXPECT_EQ(field->caret(), 6u);
    // Closing the keyboard must bring the field back to where it was first shown.
    input.pressKey(Key::Back);
    wait(500ms);
    EXPECT_NEAR(field->bounds().bottom, shown.bottom, 0.01);
}

}  // namespace
}  // namespace plimble
