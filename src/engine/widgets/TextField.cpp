#include "engine/widgets/TextField.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/widgets/Theme.h"

namespace plimble {
namespace {

constexpr double kInset = 6;
constexpr double kCornerRadius = 6;
constexpr double kCaretWidth = 2;
constexpr Millis kBlinkTime = 530ms;
/// A low field still takes a finger.
constexpr double kLeastTouchHeight = 44;

bool isControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }
bool continuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

std::string withoutLastCharacter(std::string text) {
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

TextField::TextField(Group& parent, TextFieldOptions options) : Group(parent), options_(std::move(options)) {
    setAnchor(anchor::kCenter);
    const Size size = options_.size;
    add<Rect>(Size{size.width, std::max(size.height, kLeastTouchHeight)}, kTransparent);
    if (options_.background) {
        const Size rim = localBounds().grown(3).size();
        focusRing_ = add<RoundedRect>(rim, kCornerRadius + 3, theme::kAccent).with({.visible = false});
        add<RoundedRect>(size, kCornerRadius)->setStroke(1, theme::kEdge);
    }
    window_ = add<Container>(Size{size.width - 2 * kInset, std::max(size.height, 1.5 * options_.fontSize)});
    label_ = window_->add<Text>("", TextStyle{.size = options_.fontSize, .color = options_.textColor});
    label_->setAnchor(anchor::kLeft);
    caret_ = window_->add<Rect>(Size{kCaretWidth, options_.fontSize}, theme::kAccent);
    caret_.with({.anchor = anchor::kLeft, .visible = false});
    showText();

    swallowInput();
    onTouch([this](const Touch& touch) {
        if (touch.began()) focus();
        return true;
    });
}

void TextField::setText(std::string text) {
    options_.text = std::move(text);
    showText();
}

void TextField::showText() {
    label_->setText(text());
    // While it is typed in, the end of a long text is what shows.
    const double overflow = focused() ? std::max(0.0, label_->width() + kCaretWidth - window_->width()) : 0;
    label_->setX(-window_->width() / 2 - overflow);
    caret_->setX(label_->x() + label_->width());
    caret_->setVisible(focused());
    focusRing_->setVisible(focused());
}

void TextField::focus() {
    if (!alive() || focused()) return;
    dismissKeyboard(engine());
    if (!alive()) return;
    engine().input().holdKeys(*this);
    focused_ = true;
    blink_ = every(kBlinkTime, [this] { caret_->setVisible(!caret_->visible()); });
    showText();
}

void TextField::blur() {
    if (!std::exchange(focused_, false)) return;
    engine().input().releaseKeys(*this);
    blink_.cancel();
    showText();
    if (alive() && options_.onEnded) options_.onEnded();
}

void TextField::dismissKeyboard(Engine& engine) {
    for (KeyHolder* holder : engine.input().keyHolders()) {
        if (auto* field = dynamic_cast<TextField*>(holder)) return field->blur();
    }
}

void TextField::onKey(Key key) {
    if (key == Key::Back) blur();
    if (key == Key::Backspace) edit(withoutLastCharacter(text()));
    if (key == Key::Enter && options_.onSubmit) options_.onSubmit();
}

void TextField::onText(std::string_view typed) {
    std::string added{typed};
    std::erase_if(added, isControl);
    edit(text() + added);
}

void TextField::edit(std::string edited) {
    if (edited == text()) return;
    setText(edited);
    if (options_.onChange) options_.onChange(edited);
}

void TextField::onRemove() { blur(); }

}  // namespace plimble
