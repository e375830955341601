/*
 * Decides which parental gate applies and runs the number lock. The constructor draws a code of
 * key numbers, shows it as words and builds the keypad. Each key goes through enter, and the last
 * one starts a delayed check, which either closes the gate and reports success or empties the
 * slots for another try. Cancelling, passing and a change of scene all close it through dismiss,
 * which works once. Keys and code both use the numbers 1 to 10, so they can be compared directly.
 */
#include "toolkit/ParentalGateView.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr Size kBoard{750, 600};
constexpr double kTitleY = -244;
constexpr double kSlotsY = -150;
constexpr double kWordDrop = 100;
constexpr double kKeypadY = 66;
constexpr double kSpacing = 1.5;  // box or key widths from one centre to the next

constexpr int kKeys = 10;
constexpr int kKeysInRow = 5;
constexpr Millis kCheckDelay = 300ms;

// Key 3 gives "3", and key 10 gives "0".
std::string digitOf(int key) { return std::to_string(key % kKeys); }

}  // namespace

ParentalGate gateInForce(const AppState& state) {
    // An empty optional equals no Scalar, so a missing name or value never matches.
    const auto is = [](const std::optional<Scalar>& value, std::string text) {
        return value == Scalar{std::move(text)};
    };
    // The setting counts unless the experiment has this name and also a value. Once it has both, a
    // value other than the two known ones means no gate, whatever the setting says.
    if (!is(state.experimentName, "parentalGate") || !state.experimentValue) return state.parentalGate;
    if (is(state.experimentValue, "timer")) return ParentalGate::timer;
    return is(state.experimentValue, "numberLock") ? ParentalGate::numberLock : ParentalGate::none;
}

void ParentalGateView::pass(App& app, Callback then) {
    if (gateInForce(app.state()) == ParentalGate::none) return then();
    create(app, {}, std::move(then));
}

Ref<ParentalGateView> ParentalGateView::create(App& app, const Ref<Group>& parent, Callback onSuccess,
                                               Callback onFail) {
    return (parent ? parent : app.engine().stage())
        ->add<ParentalGateView>(app, std::move(onSuccess), std::move(onFail));
}

ParentalGateView::ParentalGateView(Group& parent, App& app, Callback onSuccess, Callback onFail)
    : Group(parent), onSuccess_(std::move(onSuccess)), onFail_(std::move(onFail)) {
    setId("parentalGate");
    while (code_.size() < kDigits) code_.push_back(app.random().draw(1, kKeys));

    utils::addDimmer(app, this)->swallowInput();
    engine().input().releaseAll();  // or a finger that is down already would still act under the gate
    const auto board = add().at(app.state().center);
    utils::addPinboard(app, board, kBoard);
    ui::newText(app, board, app.i10l().getString("parentalGateTitle"),
                {.size = consts::textFontSize + 8,
                 .color = consts::ColorWhiteDim,
                 .maxWidth = kBoard.width - 100,
                 .maxHeight = 72,
                 .wrap = true})
        .at(0, kTitleY);
    addSlots(app, board);
    addKeypad(app, board);
    ui::newImageButton(app, board, "cancel", [this] { dismiss(); }, {.scale = 0.75})
        .at(Bounds::around({}, kBoard).grown(-10).topLeft());

    // The gate starts to fade in from alpha 0 and has to take touches from the first moment, or
    // they would go through to what lies beneath.
    setHitWhenHidden(true);
    setAlpha(0);
    tween({.alpha = 1});
    // The gate may stand on the stage, outside the scene, and would then outlast a change of scene
    // without this.
    engine().scenes().changed.connect(*this, [this](const std::string&) { dismiss(); });
}

void ParentalGateView::addSlots(App& app, const Ref<Group>& board) {
    constexpr double kWordGap = 12;
    for (int slot = 0; slot < kDigits; ++slot) {
        const auto box = app.assetLoader().NewImage(board, "checkbox", {.scale = 0.8});
        const double pitch = kSpacing * box->width();
        // The integer division gives 3 / 2 = 1, so the slots lie at -1, 0 and 1 pitches around the
        // middle. Boxes 60 wide have a pitch of 90 and stand at -90, 0 and 90.
        box.at((slot - kDigits / 2) * pitch, kSlotsY);
        digits_[slot] =
            ui::newText(app, board, "", {.size = consts::textFontSize + 24, .color = consts::headerTextColor})
                .at(box->position())
                .with({.id = "gateDigit"});
        // The word is looked up by key number, so 10 has to yield the word for zero. Its width
        // stays below the pitch so that neighbouring words do not touch.
        ui::newText(app, board, app.i10l().getListItem("numberNames", code_[slot]),
                    {.size = consts::textFontSize + 16, .color = consts::headerTextColor, .maxWidth = pitch - kWordGap})
            .at(box->x(), kSlotsY + kWordDrop)
            .with({.id = "gateWord"});
    }
}

void ParentalGateView::addKeypad(App& app, const Ref<Group>& board) {
    for (int key = 1; key <= kKeys; ++key) {
        const auto button = ui::newTextButton(app, board, {}, [this, key] { enter(key); },
                                              {.skin = consts::RoundButtonImageName,
                                               .over = consts::RoundButtonOverImageName,
                                               .text = digitOf(key),
                                               .scale = 0.7,
                                               .size = consts::headerFontSize,
                                               .id = std::to_string(key)});
        // Two rows of five, with the middle column at 0. Key 7 gives column 6 % 5 - 2 = -1 and row
        // 6 / 5 = 1; with keys 80 wide it lies at x -120 and y 66 + 120 = 186.
        const Vec2 cell{(key - 1) % kKeysInRow - kKeysInRow / 2, (key - 1) / kKeysInRow};
        button.at(Vec2{0, kKeypadY} + cell * kSpacing * button->width());
    }
}

void ParentalGateView::enter(int key) {
    // Keys pressed while a full code waits for its check are dropped, which also keeps the index
    // below within digits_.
    if (closing_ || entered_.size() == kDigits) return;
    digits_[entered_.size()]->setText(digitOf(key));
    entered_.push_back(key);
    // The delay lets the last digit be seen before the slots are emptied or the gate fades.
    if (entered_.size() == kDigits) after(kCheckDelay, [this] { check(); });
}

void ParentalGateView::check() {
    // The order counts, as the vectors are compared place by place.
    const bool passed = entered_ == code_;
    if (passed) {
        dismiss();
    } else {
        // The code stays the same after a wrong try; only a new gate draws another.
        entered_.clear();
        for (const Ref<Text>& digit : digits_) digit->setText({});
    }
    // The callback is copied out of the member first. onRemove empties both members, and the copy
    // keeps the running one whole if it leads to the gate's removal.
    if (const Callback outcome = passed ? onSuccess_ : onFail_) outcome();
}

void ParentalGateView::dismiss() {
    // The flag is set and tested in one step, so a second call, such as a change of scene during
    // the fade, does not start the closing again.
    if (std::exchange(closing_, true)) return;
    // Pending work is cancelled before the fade-out begins, so that a check still waiting cannot
    // report an outcome after a cancel.
    cancelAll();
    tween({.alpha = 0, .thenRemove = true});
}

}  // namespace plimble
