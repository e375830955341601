#pragma once

#include <functional>
#include <string>

#include "engine/display/Group.h"
#include "engine/input/KeyHolder.h"

namespace plimble {

class Text;

struct TextFieldOptions {
    Size size{120, 32};
    std::string text;
    double fontSize = 18;
    Color textColor = Color::gray(0.157);
    bool background = true;

    std::function<void(const std::string&)> onChange;  ///< After each edit by the user.
    Callback onSubmit;                                 ///< The return key. The field keeps the focus.
    Callback onEnded;                                  ///< The field has lost the focus.
};

/// One line of editable text in the system font, placed by its centre. A touch gives it the keyboard focus.
class TextField : public Group, public KeyHolder {
public:
    TextField() = default;
    TextField(Group& parent, TextFieldOptions options);

    const std::string& text() const { return options_.text; }
    void setText(std::string text);

    void focus();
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
    void edit(std::string edited);
    void showText();
    void onRemove() override;

    TextFieldOptions options_;
    Ref<> focusRing_;
    Ref<Container> window_;
    Ref<Text> label_;
    Ref<> caret_;
    Task blink_;
    bool focused_ = false;
};

}  // namespace plimble
