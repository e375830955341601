/*
 * Draws an on-screen keyboard along the bottom of the window and feeds its keys to the engine's
 * input, through a composer where the language has one. `build` makes the whole view for the
 * current page, and is run again when page, language or window size changes. `show` and `hide`
 * slide that view, so `view_` can outlive `shown_` until the slide ends. Meanwhile `lift` raises
 * the stage layer that holds the field clear of the keys, and `settle` lowers it again.
 */
#include "engine/widgets/Keyboard.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/widgets/Composer.h"
#include "engine/widgets/PushButton.h"
#include "engine/widgets/Theme.h"

namespace plimble {
namespace {

/// Of the window's height, so that a field and some of its panel stay in sight above it.
constexpr double kMostShare = 0.45;
/// A grown-up's fingertip, and no less than the smallest that the engine's widgets take.
constexpr double kTallestKey = 64;
constexpr double kLowestKey = 44;
constexpr double kWidestKey = 100;
constexpr double kGap = 8;
constexpr double kKeyRadius = 10;
/// Below the lowest keys, for the edge that they stand on.
constexpr double kKeyDepth = 5;
/// Of the key's height.
constexpr double kLabelShare = 0.54;
constexpr double kClearance = 16;
constexpr Millis kSlideTime = 220ms;
/// The letter rows are at least this many keys wide, so that short rows get no giant keys.
constexpr int kLeastColumns = 10;

/// In letter keys.
constexpr double kPageWidth = 1.5, kShiftWidth = 1.5, kBackspaceWidth = 1.5, kEnterWidth = 2;

}  // namespace

Keyboard::Keyboard(Engine& engine) : engine_(engine), layout_(&keyboardLayoutFor("")) {}

Keyboard::~Keyboard() = default;

void Keyboard::setLanguage(std::string_view language) {
    layout_ = &keyboardLayoutFor(language);
    composer_ = newComposer(layout_->composing);
    page_ = Page::Letters;
    if (shown_) return build();
    // One still sliding away has the old letters.
    slide_.cancel();
    // The slide was cancelled first because its completion uses `view_`, which is emptied here.
    if (view_) view_->remove();
    view_ = {};
}

void Keyboard::show(const Node& field) {
    if (!shown_) {
        shown_ = true;
        // One that is still sliding away, as focus moves from field to field, comes back as it is.
        if (!view_) {
            page_ = Page::Letters;
            build();
            // `build` has placed the view at its final height, since `shown_` is already set. It
            // is moved below the edge so that it can slide in.
            view_->setY(engine_.screen().visible().bottom);
        }
        // Also stops a running `hide`, whose completion would remove the view that is now wanted
        // again.
        slide_.cancel();
        slide_ =
            view_->tween({.y = engine_.screen().visible().bottom - height_, .time = kSlideTime, .ease = Ease::OutQuad});
    }
    // Done even when the keyboard is already up, as the new field may lie elsewhere.
    lift(field);
}

void Keyboard::hide() {
    // Clears the flag and leaves if it was already clear, so a second call does not start another
    // slide.
    if (!std::exchange(shown_, false)) return;
    // Empties the composer without typing the result, so that the next field does not begin with
    // old letters.
    if (composer_) composer_->commit();
    slide_.cancel();
    slide_ = view_->tween(
        {.y = engine_.screen().visible().bottom, .time = kSlideTime, .ease = Ease::InQuad, .onComplete = [this] {
             view_->remove();
             view_ = {};
         }});
    settle();
}

// False as soon as hiding starts, though the keys are still sliding out.
bool Keyboard::covers(Vec2 point) const { return shown_ && view_ && view_->bounds().contains(point); }

void Keyboard::commit() {
    if (!composer_) return;
    const std::string done = composer_->commit();
    if (!done.empty()) engine_.input().type(done);
}

double Keyboard::keyHeight(int rows) const {
    // With five rows in a height of 720, the room is 324 - 48 = 276 and a key 55.2 high. In a low
    // window the smallest key wins, and the keyboard then takes more than its share.
    const double room = engine_.screen().visible().height() * kMostShare - kGap * (rows + 1);
    return std::clamp(room / rows, kLowestKey, kTallestKey);
}

void Keyboard::build() {
    const Bounds visible = engine_.screen().visible();
    // Comes before the removal, because the completion of a running `hide` would otherwise act on
    // the new view.
    slide_.cancel();
    if (view_) view_->remove();
    view_ = engine_.stage()->add().with({.id = "keyboard"});
    view_->setX(visible.left);
    view_->swallowInput();
    engine_.resized.connect(*view_, [this] {
        // One that is sliding out is dropped at once, and the next `show` builds it for the new
        // size.
        if (shown_) return build();
        view_->remove();
        view_ = {};
    });

    const KeyboardLayout& layout = page_ == Page::Digits ? digitsLayout() : *layout_;
    const auto& rows = page_ == Page::Shifted ? layout.shifted : layout.letters;
    int columns = kLeastColumns;
    for (const auto& row : rows) columns = std::max(columns, static_cast<int>(row.size()));
    const int rowCount = static_cast<int>(layout_->letters.size()) + 1;  // the same height on every page
    // At a width of 1024, ten columns give keys (1024 - 88) / 10 = 93.6 wide. A longer row narrows
    // the keys of the whole page.
    const Size key{std::min(kWidestKey, (visible.width() - kGap * (columns + 1)) / columns), keyHeight(rowCount)};
    height_ = rowCount * (key.height + kGap) + kGap + kKeyDepth;
    view_->setY(shown_ ? visible.bottom - height_ : visible.bottom);

    view_->add<Rect>(Size{visible.width(), height_}, theme::kTint).with({.anchor = anchor::kTopLeft});
    const Ref<Group> keys = view_->add();
    // Moves the origin to the middle, as the rows place their keys around x = 0.
    keys->setX(visible.width() / 2);
    double top = kGap + key.height / 2;
    for (const auto& row : rows) {
        addRow(*keys, row, top, key, layout.labelScale);
        top += key.height + kGap;
    }
    // Placed by `rowCount` and not by `top`, so it stays put on a page with fewer rows.
    addBottomRow(*keys, kGap + (rowCount - 1) * (key.height + kGap) + key.height / 2,
                 Size{columns * key.width + (columns - 1) * kGap, key.height});
}

void Keyboard::addRow(Group& keys, const std::vector<std::string>& row, double y, Size key, double labelScale) {
    const auto count = static_cast<double>(row.size());
    // The centre of the first key: nine keys of 100 span 964 with their gaps, so it is at -432 and
    // the last at 432.
    double x = -(count * key.width + (count - 1) * kGap) / 2 + key.width / 2;
    for (const std::string& letter : row) {
        const auto button = keys.add<PushButton>(
            key, theme::kPaper, [this, letter] { press(letter); }, kKeyRadius);
        button.at(x, y)->setId("key " + letter);
        button->face()
            ->add<Text>(letter, TextStyle{.size = key.height * kLabelShare * labelScale, .color = theme::kInk})
            ->shrinkToWidth(key.width - kGap);
        x += key.width + kGap;
    }
}

/// The page key, shift where the letters have it, space, backspace and enter, across `row`'s width.
void Keyboard::addBottomRow(Group& keys, double y, Size row) {
    const double unit = (row.width - 9 * kGap) / 10;  // a letter key's width in a full row
    const bool shifts = page_ != Page::Digits && !layout_->shifted.empty();
    const double fixed = unit * (kPageWidth + kBackspaceWidth + kEnterWidth + (shifts ? kShiftWidth : 0));
    // The space bar takes what is left. In a row of 1072 the unit is 100, so with shift it gets
    // 1072 - 650 - 32 = 390, and without it 548.
    const double space = row.width - fixed - kGap * (shifts ? 4 : 3);
    double left = -row.width / 2;
    // Moves `left` on with each call, so the keys must be added from left to right.
    const auto add = [&](double width, Color color, Callback action, const char* id) {
        const auto button =
            keys.add<PushButton>(Size{width, row.height}, color, std::move(action), kKeyRadius).with({.id = id});
        button.at(left + width / 2, y);
        left += width + kGap;
        return button;
    };
    const auto label = [&](const Ref<PushButton>& button, const std::string& text, Color color) {
        button->face()
            ->add<Text>(text, TextStyle{.size = row.height * kLabelShare * 0.8, .color = color})
            ->shrinkToWidth(button->width() - kGap);
    };

    const bool digits = page_ == Page::Digits;
    label(add(
              unit * kPageWidth, theme::kQuiet, [this, digits] { switchTo(digits ? Page::Letters : Page::Digits); },
              "keyboardPage"),
          digits ? layout_->name : "123", kWhite);
    if (shifts) {
        const bool shifted = page_ == Page::Shifted;
        const auto shift = add(
            unit * kShiftWidth, shifted ? theme::kAccent : theme::kQuiet,
            [this, shifted] { switchTo(shifted ? Page::Letters : Page::Shifted); }, "keyboardShift");
        shift->addStroke({0, -11}, {0, 11});
        shift->addStroke({0, -11}, {-9, -2});
        shift->addStroke({0, -11}, {9, -2});
    }
    add(
        space, theme::kPaper,
        [this] {
            // The composition goes in first, or the space would land before it.
            commit();
            engine_.input().type(" ");
        },
        "keyboardSpace");
    const auto backspace = add(
        unit * kBackspaceWidth, theme::kQuiet, [this] { erase(); }, "keyboardBackspace");
    backspace->addStroke({-13, 0}, {13, 0});
    backspace->addStroke({-13, 0}, {-4, -9});
    backspace->addStroke({-13, 0}, {-4, 9});
    const auto enter = add(
        unit * kEnterWidth, theme::kAccent, [this] { this->enter(); }, "keyboardEnter");
    enter->addStroke({14, -11}, {14, 5});
    enter->addStroke({14, 5}, {-14, 5});
    enter->addStroke({-14, 5}, {-6, -3});
    enter->addStroke({-14, 5}, {-6, 13});
}

void Keyboard::press(const std::string& letter) {
    Input& input = engine_.input();
    if (composer_ && page_ != Page::Digits) {
        // Finished text is typed before the rest is shown as composing: 한 followed by ㅏ types 하
        // and leaves 나 open.
        const std::string done = composer_->add(letter);
        if (!done.empty()) input.type(done);
        const std::string composing = composer_->composition();
        input.compose(composing, composing.size());
    } else {
        // Digits bypass the composer, so letters still waiting there from the other page are
        // committed first.
        commit();
        input.type(letter);
    }
    // Must stay last: the rebuild removes the pressed key, and `letter` refers to the copy held by
    // that key's action.
    if (page_ == Page::Shifted && layout_->shiftsOnce) switchTo(Page::Letters);
}

void Keyboard::erase() {
    // With nothing being composed, the field itself gets the key.
    if (!composer_ || !composer_->erase()) return engine_.input().pressKey(Key::Backspace);
    const std::string composing = composer_->composition();
    // An empty composition is passed on too, which clears the last letter from the field.
    engine_.input().compose(composing, composing.size());
}

void Keyboard::enter() {
    commit();
    engine_.input().pressKey(Key::Enter);
}

void Keyboard::switchTo(Page page) {
    // The composer is left alone, so a half-built syllable survives a change between letters and
    // shift.
    page_ = page;
    build();
}

void Keyboard::lift(const Node& field) {
    const Ref<Group>& stage = engine_.stage();
    // Climbs to the ancestor that is a direct child of the stage, as it is whole layers that move.
    const Node* layer = &field;
    while (layer->parent() && layer->parent() != stage.get()) layer = layer->parent();
    Ref<> found;
    for (const Ref<>& child : stage->children()) {
        if (child.get() == layer) found = child;
    }
    // The field is not on the stage, so there is nothing to lift.
    if (!found) return;
    if (found != lifted_) {
        if (lifted_) {
            // The running tween may be that of `settle`, whose completion belongs to the old
            // layer. The layer then goes home on a tween of its own.
            liftTween_.cancel();
            lifted_->tween({.y = liftedFrom_, .time = kSlideTime, .ease = Ease::OutQuad});
        }
        lifted_ = found;
        // Noted only when the layer changes. For a second field in the same layer, the raised
        // position would otherwise pass for its home.
        liftedFrom_ = found->y();
    }
    const Bounds visible = engine_.screen().visible();
    const Bounds shown = field.bounds();
    // Where the field would be with its layer at home, whatever lift is in effect now.
    const Bounds at = Bounds::at(shown.topLeft() + Vec2{0, liftedFrom_ - found->y()}, shown.size());
    const double overlap = at.bottom + kClearance - (visible.bottom - height_);
    // With the keyboard's top at 391, a field ending at 500 needs 500 + 16 - 391 = 125. The rise
    // stops where the field's top meets the window's, and is 0 for a field already clear of the
    // keys.
    const double rise = std::clamp(overlap, 0.0, std::max(0.0, at.top - visible.top));
    moveLayer(liftedFrom_ - rise, {});
}

/// Puts the layer that was lifted back where it was.
void Keyboard::settle() {
    if (!lifted_) return;
    // `lifted_` stays set until the layer is home, so that a `lift` in the meantime still knows
    // where home is. The pointer is only compared, in case another layer has taken its place.
    moveLayer(liftedFrom_, [this, layer = lifted_.get()] {
        if (lifted_.get() == layer) lifted_ = {};
    });
}

void Keyboard::moveLayer(double y, Callback onComplete) {
    // One tween at a time may drive the lifted layer, or two would pull it to different heights.
    liftTween_.cancel();
    liftTween_ =
        lifted_->tween({.y = y, .time = kSlideTime, .ease = Ease::OutQuad, .onComplete = std::move(onComplete)});
}

}  // namespace plimble
