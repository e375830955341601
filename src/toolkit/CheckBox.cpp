/*
 * Draws a box, a text to its right and a tick that is shown or hidden as the state flips.
 * `params_.state` is the only record of whether it is ticked: the constructor shows the tick from
 * it, and each release inverts it before the listeners hear of it. The box is made first because
 * the text takes its height limit and its position from it.
 */
#include "toolkit/CheckBox.h"

#include <cmath>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kDefaultTextSize = 12;
constexpr double kTextGap = 10;

}  // namespace

UiCheckBox::UiCheckBox(Group& parent, App& app, CheckBoxParams params)
    : Pressable(parent, app, params.gated), params_(std::move(params)) {
    setId(params_.id);
    box_ = app.assetLoader().NewImage(this, params_.skin, {.scale = params_.scale / 2});
    if (!params_.text.empty()) setText(params_.text);
    tick_ = app.assetLoader().NewImage(this, "vsign", {.scale = 0.75 * params_.scale});
    // The tick sits slightly right of the box's centre and above it: with no offset and a height
    // of 40, at (4, -5).
    tick_.at(params_.offset + 4, params_.offset - tick_->height() / 8)->setVisible(params_.state);
}

void UiCheckBox::setText(std::string text) {
    if (!alive()) return;
    if (text_) text_->remove();
    // Anchored by its left edge, the text starts at the same place whatever its length. A box 60
    // wide with no offset puts it at 30 + 10 = 40.
    text_ = ui::newText(app(), this, std::move(text),
                        {.size = params_.size ? std::round(*params_.size * params_.scale) : kDefaultTextSize,
                         .color = params_.textColor.value_or(kWhite),
                         .maxWidth = params_.textWidth.value_or(0.4 * app().state().screenW),
                         .maxHeight = box_->height(),
                         .wrap = true,
                         .align = Align::Left,
                         .font = params_.font})
                .with({.anchor = anchor::kLeft})
                .at(box_->width() / 2 + params_.offset + kTextGap, params_.offset);
}

void UiCheckBox::onReleased() {
    // The state changes before the callbacks, so `State()` already gives the new value inside
    // them. A `ButtonEvent` does not carry the state, so an `onEvent` listener has to ask for it.
    params_.state = !params_.state;
    tick_->setVisible(params_.state);
    if (const auto onEvent = params_.onEvent) return onEvent({id(), ButtonEvent::Phase::Release});
    if (const auto onRelease = params_.onRelease) onRelease(params_.state);
}

void UiCheckBox::onRemove() {
    Pressable::onRemove();
    // Only the callbacks are cleared, so `State()` still answers with the last state.
    params_.onRelease = {};
    params_.onEvent = {};
}

Ref<UiCheckBox> ui::newCheckBoxButton(App& app, const Ref<Group>& parent, CheckBoxParams params) {
    return parent->add<UiCheckBox>(app, std::move(params));
}

Ref<UiCheckBox> ui::newDefaultCheckBoxButton(App& app, const Ref<Group>& parent, std::string_view textKey, bool state,
                                             std::function<void(bool ticked)> onRelease, CheckBoxParams params) {
    // Skin, text, state, id and `onRelease` are overwritten whatever `params` holds, while size
    // and colour only fill gaps.
    params.skin = "checkbox";
    params.text = app.i10l().getString(textKey);
    params.state = state;
    params.size = params.size.value_or(consts::buttonFontSize);
    params.textColor = params.textColor.value_or(consts::titleColor);
    params.id = textKey;
    params.onRelease = std::move(onRelease);
    return newCheckBoxButton(app, parent, std::move(params));
}

}  // namespace plimble
