#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/display/Group.h"
#include "engine/input/KeyHolder.h"

namespace plimble {

class Text;

struct TextFieldOptions {
    Size size{120, 32};
    std::string text;
    std::string placeholder;  ///< Shown, faint, while the field is empty.
    double fontSize = 18;
    Color textColor = Color::gray(0.157);
    bool background = true;

    std::function<void(const std::string&)> onChange;  ///< After each edit by the user.
    Callback onSubmit;                                 ///< The return key, which then takes the focus away.
    Callback onEnded;                                  ///< The field has lost the focus.
};

/// One line of editable text in the system font, placed by its centre, that follows its parent as any display object.
///
/// One field at a time has the focus: a touch gives it, and places the caret; a touch elsewhere, the return key or
/// the back key takes it away. A field focused by a finger on a touch screen brings up the on-screen keyboard. The
/// caret moves and deletes by whole characters (see `characterStops`), and what the input method is still composing
/// shows underlined at the caret until it is committed.
class TextField : public Group, public KeyHolder {
public:
    TextField() = default;
    TextField(Group& parent, TextFieldOptions options);

    const std::string& text() const { return options_.text; }
    /// Puts the caret at the end.
    void setText(std::string text);
    void setPlaceholder(std::string placeholder);
    /// A byte offset into the text, always between two characters.
    std::size_t caret() const { return caret_; }
    const std::string& composition() const { return composition_; }

    /// With the on-screen keyboard, as a touch on a touch screen gives it.
    void focus(bool withKeyboard = false);
    /// Gives up the focus, if it has it.
    void blur();
    bool focused() const { return focused_; }
    /// Takes the focus from whichever field has it.
    static void dismissKeyboard(Engine& engine);

    Bounds localBounds() const override { return Bounds::around({}, options_.size); }
    Description describe() const override { return {.kind = "textField", .text = text(), .whole = true}; }

private:
    void onKey(Key key) override;
    void onText(std::string_view typed) override;
    void onComposition(std::string_view text, std::size_t caret) override;
    void edit(std::string edited, std::size_t caret);
    void moveCaret(std::size_t caret);
    void placeCaretAt(Vec2 onScreen);
    void showText();
    void showCaret();
    void onRemove() override;

    TextFieldOptions options_;
    std::size_t caret_ = 0;
    std::string composition_;
    std::size_t compositionCaret_ = 0;
    double scroll_ = 0;  ///< How far the text has moved left to keep the caret in sight.

    Ref<> focusRing_;
    Ref<Container> window_;
    Ref<Text> label_;
    Ref<> underline_;
    Ref<> caretMark_;
    Task blink_;
    Task watch_;
    bool focused_ = false;
};

}  // namespace plimble
