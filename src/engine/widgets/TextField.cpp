/*
 * Edits one line of text, held as bytes with a caret offset, beside a separate composition that is
 * shown at the caret but is not yet part of the text. Keys and typed text change the text through
 * edit(), which tells the app; setText() replaces it without doing so. Both end in showText(),
 * which rebuilds the label, scroll, underline and caret from the state. focus() first takes the
 * focus from any other field, then holds the keys and watches for touches elsewhere; blur() undoes
 * this and reports the end.
 */
#include "engine/widgets/TextField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "engine/text/Characters.h"
#include "engine/text/Text.h"
#include "engine/widgets/Keyboard.h"
#include "engine/widgets/Theme.h"

namespace plimble {
namespace {

constexpr double kInset = 6;
constexpr double kCornerRadius = 6;
constexpr double kCaretWidth = 2;
constexpr double kUnderlineWidth = 2;
constexpr Millis kBlinkTime = 530ms;
/// A low field still takes a finger.
constexpr double kLeastTouchHeight = 44;

// The cast matters where char is signed: the bytes of a character beyond ASCII would be negative
// there, count as less than a space and be erased.
bool isControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }

}  // namespace

TextField::TextField(Group& parent, TextFieldOptions options) : Group(parent), options_(std::move(options)) {
    setAnchor(anchor::kCenter);
    // Has to be set before showText(), which splits the text at the caret; the offset must not
    // exceed the text's size.
    caret_ = text().size();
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
    underline_ = window_->add<Rect>(Size{1, kUnderlineWidth}, options_.textColor);
    underline_.with({.anchor = anchor::kLeft, .visible = false});
    caretMark_ = window_->add<Rect>(Size{kCaretWidth, options_.fontSize}, theme::kAccent);
    caretMark_.with({.anchor = anchor::kLeft, .visible = false});
    showText();

    swallowInput();
    onTouch([this](const Touch& touch) {
        if (!touch.began()) return true;
        // What is being composed is settled at the old caret before the touch moves it.
        engine().keyboard().commit();
        focus(!touch.byMouse());
        placeCaretAt(touch.position);
        return true;
    });
}

void TextField::setText(std::string text) {
    options_.text = std::move(text);
    caret_ = options_.text.size();
    composition_.clear();
    showText();
}

void TextField::setPlaceholder(std::string placeholder) {
    options_.placeholder = std::move(placeholder);
    showText();
}

void TextField::showText() {
    const bool empty = text().empty() && composition_.empty();
    const std::string shown = text().substr(0, caret_) + composition_ + text().substr(caret_);
    label_->setText(empty ? options_.placeholder : shown);
    label_->setColor(empty ? theme::kQuiet : options_.textColor);

    // While it is typed in, the text moves so that the caret stays in sight, and leaves no room free at its end.
    const double room = std::max(0.0, window_->width() - kCaretWidth);
    // Measured in the shown string, where the composition follows the text before the caret. The
    // placeholder is no text to stand in, so the caret then stays at its start.
    const double caretX = empty ? 0 : label_->caretX(caret_ + compositionCaret_);
    if (!focused()) scroll_ = 0;
    // With room for 100 and the caret at 130, the scroll goes from 0 to 30. If deleting then
    // leaves the text 110 wide with the caret at its end, this line keeps 30 and the next one
    // brings it down to 10. Room must not be negative, or the lower limit would pass the upper
    // one.
    scroll_ = std::clamp(scroll_, caretX - room, caretX);
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, label_->width() - room));
    label_->setX(-window_->width() / 2 - scroll_);

    underline_->setVisible(!composition_.empty());
    if (!composition_.empty()) {
        const double start = label_->caretX(caret_);
        underline_->setWidth(std::max(1.0, label_->caretX(caret_ + composition_.size()) - start));
        underline_->setPosition({label_->x() + start, options_.fontSize * 0.62});
    }
    caretMark_->setX(label_->x() + caretX);
    if (focusRing_) focusRing_->setVisible(focused());
    showCaret();
}

/// Steady while the caret moves, so that it never vanishes in the middle of typing.
void TextField::showCaret() {
    caretMark_->setVisible(focused());
    // Each call drops the running timer, so the blinking starts afresh with the caret shown.
    blink_.cancel();
    if (!focused()) return;
    engine().input().setTextArea(caretMark_->bounds());
    blink_ = every(kBlinkTime, [this] {
        caretMark_->setVisible(!caretMark_->visible());
        // The field may have moved with its panel.
        engine().input().setTextArea(caretMark_->bounds());
    });
}

void TextField::focus(bool withKeyboard) {
    if (!alive()) return;
    if (!focused()) {
        dismissKeyboard(engine());
        // The other field's onEnded has just run and may have removed this one.
        if (!alive()) return;
        engine().input().holdKeys(*this);
        focused_ = true;
        // A touch anywhere but on the field and on the keyboard that types into it ends the editing.
        watch_ = engine().input().touched.connect(*this, [this](const Touch& touch) {
            if (!touch.began() || bounds().contains(touch.position)) return;
            if (!engine().keyboard().covers(touch.position)) blur();
        });
        showText();
    }
    if (withKeyboard) engine().keyboard().show(*this);
}

void TextField::blur() {
    if (!focused()) return;
    // What the on-screen keyboard was composing is kept, as the desktop's input method keeps its own.
    engine().keyboard().commit();
    focused_ = false;
    engine().input().releaseKeys(*this);
    engine().input().setTextArea({});
    engine().keyboard().hide();
    watch_.cancel();
    composition_.clear();
    compositionCaret_ = 0;
    showText();
    // Told last, when focused() is false and the composition is empty; a call of blur() from there
    // returns at once.
    if (alive() && options_.onEnded) options_.onEnded();
}

void TextField::dismissKeyboard(Engine& engine) {
    for (KeyHolder* holder : engine.input().keyHolders()) {
        // Holders of another kind are passed over, and the walk ends at the first field, whose
        // blur() changes who holds the keys.
        if (auto* field = dynamic_cast<TextField*>(holder)) return field->blur();
    }
}

void TextField::onKey(Key key) {
    const auto stops = characterStops(text());
    switch (key) {
        case Key::Back: return blur();
        case Key::Enter: {
            // Runs while the field still has the focus, so onSubmit comes before onEnded.
            if (options_.onSubmit) options_.onSubmit();
            return blur();
        }
        case Key::Backspace: {
            // A step may span several bytes: in a text of "n" and a two-byte letter with the caret
            // at 3, the deletion starts at 1 and takes the whole letter.
            const std::size_t from = stopBefore(stops, caret_);
            return edit(text().substr(0, from) + text().substr(caret_), from);
        }
        case Key::Delete: return edit(text().substr(0, caret_) + text().substr(stopAfter(stops, caret_)), caret_);
        case Key::Left: return moveCaret(stopBefore(stops, caret_));
        case Key::Right: return moveCaret(stopAfter(stops, caret_));
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(text().size());
    }
}

void TextField::onText(std::string_view typed) {
    composition_.clear();
    compositionCaret_ = 0;
    std::string added{typed};
    // Keeps the text to one line, as line breaks and tabs are control bytes: "x" and a line break
    // typed at 2 in "abcd" give "abxcd" with the caret at 3.
    std::erase_if(added, isControl);
    edit(text().substr(0, caret_) + added + text().substr(caret_), caret_ + added.size());
    // Needed when nothing was left to add: edit() then returns early, and the old composition
    // would stay on view.
    showText();
}

void TextField::onComposition(std::string_view text, std::size_t caret) {
    composition_ = text;
    compositionCaret_ = caret;
    showText();
}

void TextField::edit(std::string edited, std::size_t caret) {
    // Unchanged text, as when nothing is there to delete, moves no caret and raises no onChange.
    if (edited == text()) return;
    options_.text = std::move(edited);
    caret_ = caret;
    showText();
    if (options_.onChange) options_.onChange(text());
}

void TextField::moveCaret(std::size_t caret) {
    caret_ = std::min(caret, text().size());
    showText();
}

void TextField::placeCaretAt(Vec2 onScreen) {
    // The label shows the placeholder or a composition here, neither of which has places for the
    // caret.
    if (text().empty()) return;
    const double x = label_->toLocal(onScreen).x - label_->localBounds().left;
    std::size_t nearest = caret_;
    double distance = std::numeric_limits<double>::infinity();
    for (const std::size_t stop : characterStops(text())) {
        // Both distances run from the label's left edge. Of two stops equally near, the earlier
        // one wins.
        const double away = std::abs(label_->caretX(stop) - x);
        if (away < distance) std::tie(nearest, distance) = std::pair{stop, away};
    }
    moveCaret(nearest);
}

// A field removed while it has the focus must still give back the keys, the keyboard and its watch
// on touches.
void TextField::onRemove() { blur(); }

}  // namespace plimble
