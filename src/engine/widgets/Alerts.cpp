/*
 * Queues alerts and shows the one at the front of the queue, which stays there until it is
 * answered. Both `show` overloads go through `enqueue`, which opens an alert itself only if the
 * queue was empty. `answer`, reached from buttons, keys or outside callers, takes the front entry
 * off, opens the next and then reports the button.
 */
#include "engine/widgets/Alerts.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/text/Fonts.h"
#include "engine/text/Text.h"
#include "engine/widgets/Modal.h"
#include "engine/widgets/PushButton.h"
#include "engine/widgets/Theme.h"

namespace plimble {
namespace {

constexpr double kWidth = 560;
constexpr double kMargin = 36;
constexpr double kGap = 16;
constexpr double kTallestText = 300;
constexpr double kButtonHeight = 64;
constexpr double kButtonPadding = 20;
constexpr double kLabelSize = 26;
constexpr double kLoneButtonWidth = 220;

/// Adds a centred paragraph with its top at `y`, and returns where the next thing goes.
double addParagraph(Group& column, double y, const std::string& text, TextStyle style) {
    // A missing title or text takes up neither height nor gap.
    if (text.empty()) return y;
    style.width = kWidth;
    style.align = Align::Center;
    const auto paragraph = column.add<Text>(text, style).at(0, y).with({.anchor = anchor::kTop});
    if (paragraph->height() > kTallestText) paragraph->setHeight(kTallestText);
    return y + paragraph->height() + kGap;
}

/// Side by side where their labels allow, else one below the other.
void addButtons(Group& column, double top, const std::vector<std::string>& labels, Alerts& alerts) {
    const auto count = static_cast<double>(labels.size());
    double widest = 0;
    for (const std::string& label : labels) {
        widest =
            std::max(widest, column.engine().fonts().measure(label, {.size = kLabelSize}).width + 2 * kButtonPadding);
    }
    // Two buttons get (560 + 16) / 2 - 16 = 272 each, three get 176. If the widest label with its
    // padding needs more, all of them are stacked at full width.
    const double share = count == 1 ? kLoneButtonWidth : (kWidth + kGap) / count - kGap;
    const bool inRow = widest <= share;
    const Size size{inRow ? share : kWidth, kButtonHeight};
    const Vec2 step = inRow ? Vec2{share + kGap, 0} : Vec2{0, kButtonHeight + kGap};

    // The row is centred on x = 0: two buttons stand at -144 and 144. In a stack `step.x` is 0, so
    // all stay in the middle.
    Vec2 place{-step.x * (count - 1) / 2, top + kButtonHeight / 2};
    for (int number = 1; const std::string& label : labels) {
        const Color color = number == 1 ? theme::kAccent : theme::kQuiet;
        const auto button = column.add<PushButton>(size, color, [&alerts, number] { alerts.answer(number); }).at(place);
        button->face()->add<Text>(label, TextStyle{.size = kLabelSize})->shrinkToWidth(kWidth - 2 * kButtonPadding);
        place += step;
        ++number;
    }
}

}  // namespace

void Alerts::show(Alert alert) { enqueue({std::move(alert)}); }

void Alerts::show(Owner& owner, Alert alert, OnAnswer onAnswer) {
    // An empty callback is not wrapped, so that the test in `answer` still sees it as empty.
    enqueue({std::move(alert), onAnswer ? OnAnswer{owner.guard(std::move(onAnswer))} : nullptr});
}

void Alerts::enqueue(Entry entry) {
    // Without buttons no number would be valid, and the alert could never be answered.
    if (entry.alert.buttons.empty()) entry.alert.buttons = Alert{}.buttons;
    queue_.push_back(std::move(entry));
    if (queue_.size() == 1) present();
}

bool Alerts::answer(int button) {
    if (!current() || button < 1 || button > std::ssize(current()->buttons)) return false;
    engine_.dispatch([&] {
        // Moved out first, because `pop_front` destroys the entry that holds it.
        const OnAnswer onAnswer = std::move(queue_.front().onAnswer);
        queue_.pop_front();
        view_->remove();
        // The next alert opens before the callback runs, so one that the callback asks for lines
        // up behind those already waiting.
        if (current()) present();
        if (onAnswer) onAnswer(button);
    });
    return true;
}

void Alerts::present() {
    const auto modal = engine_.stage()->add<Modal>(0.5).with({.id = "alert"});
    if (!modal) return;
    view_ = modal;
    const Alert& alert = *current();
    modal->whenKeyPressed([this, last = static_cast<int>(alert.buttons.size())](Key key) {
        // Backspace does nothing here. Any other key but Enter counts as the last button.
        if (key != Key::Backspace) answer(key == Key::Enter ? 1 : last);
    });

    const Ref<Group> column = modal->add();
    double y = addParagraph(*column, 0, alert.title, {.size = 34, .color = theme::kInk});
    y = addParagraph(*column, y, alert.text, {.font = theme::kBodyFont, .size = 25, .color = theme::kSoftInk});
    addButtons(*column, y + kGap, alert.buttons, *this);
    // The column is filled first, since the card takes its height from it.
    column.into(modal->addCard({kWidth + 2 * kMargin, column->height() + 2 * kMargin}))
        .with({.anchor = anchor::kCenter});
}

}  // namespace plimble
