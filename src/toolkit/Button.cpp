/*
 * Builds a push button from pictures and an optional text, all held in one `face_` group so that a
 * press can shift them together. The constructor adds the pictures before the text, because the
 * text is fitted to the measured skin and icon. Changes of press, highlight and enablement each
 * end in `showState`, which alone decides which skin is visible. Presses and releases leave
 * through `report`.
 */
#include "toolkit/Button.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "engine/display/Shapes.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kDefaultTextSize = 12;
constexpr double kPressDepth = 2;
constexpr double kDisabledAlpha = 0.6;

}  // namespace

UiButton::UiButton(Group& parent, App& app, ButtonParams params)
    : Pressable(parent, app, params.gated), params_(std::move(params)), face_(add()) {
    setId(params_.id);
    onTap([](const Tap&) { return true; });
    addPictures();
    if (!params_.text.empty()) setText(params_.text);
    showState();
}

void UiButton::addPictures() {
    const auto picture = [this](const std::string& id, const ImageOptions& options) {
        return id.empty() ? Ref<Image>{} : app().assetLoader().NewImage(face_, id, options);
    };
    // A file of the user's may well have been deleted.
    const ImageOptions skin{.scale = params_.scale,
                            .isCustom = params_.isCustom,
                            .customPath = params_.customPath,
                            .mayBeMissing = params_.isCustom};
    skin_ = picture(params_.skin, skin);
    pressedSkin_ = picture(params_.over, skin);
    // Unlike the two skins above, the highlight is looked up without the custom path, even when
    // `isCustom` is set.
    highlightSkin_ = picture(params_.highlight, {.scale = params_.scale});
    icon_ =
        picture(params_.overlay, {.frame = params_.overlayFrame, .scale = params_.overlayScale.value_or(params_.scale)})
            .at(params_.overlayOffset, 0);
}

void UiButton::setText(std::string text) {
    if (!alive()) return;
    // A link takes no room from its skin, since `dressAsLink` sizes the skin from the finished
    // text instead.
    const Bounds room = params_.isLink ? Bounds{} : textRoom();
    if (text_) text_->remove();
    // A given size is scaled and rounded: 18 at a scale of 0.8 gives 14.4, then 14. The default
    // size is not scaled.
    text_ = ui::newText(app(), face_, std::move(text),
                        {.size = params_.size ? std::round(*params_.size * params_.scale) : kDefaultTextSize,
                         .color = params_.textColor.value_or(kWhite),
                         .maxWidth = room.width(),
                         .maxHeight = room.height(),
                         .wrap = params_.wrapText,
                         .font = params_.font})
                .at(room.center());
    if (params_.isLink) dressAsLink();
    showState();
}

/// The face of the skin, inside its rim and above its lip, less what the icon takes.
Bounds UiButton::textRoom() const {
    constexpr double kIconOverlap = 4;
    const Size skin = skin_->size();
    const double rim = 0.14 * std::min(skin.width, skin.height);
    Bounds room = Bounds::around({0, -rim / 3}, skin).grown(-rim);
    room.left += rim / 2;
    room.right -= rim / 2;
    if (!icon_) return room;
    if (params_.textOnBottom) {
        // The box is centred by the icon's lower right corner and ends at the skin's edges. For a
        // skin of 100 by 100 and an icon of 60 by 60, the centre is (30, 26) and the size 40 by
        // 48, so it reaches 50 to the right and 50 down.
        const Vec2 corner{icon_->width() / 2, icon_->height() / 2 - kIconOverlap};
        return Bounds::around(corner, {skin.width - 2 * corner.x, skin.height - 2 * corner.y});
    }
    // `max` keeps an icon far to the left from widening the room beyond the rim.
    room.left = std::max(room.left, icon_->x() + icon_->width() / 2 + rim / 2);
    return room;
}

void UiButton::dressAsLink() {
    constexpr double kUnderlineWeight = 2;
    const Size words = text_->size();
    for (const Ref<Image>& skin : {skin_, pressedSkin_}) {
        // The transparent skins remain as the touch area, a little larger than the words. Both are
        // resized because `showState` swaps one for the other.
        skin.with({.size = Size{1.1 * words.width, 1.5 * words.height}, .alpha = 0})->setHitWhenHidden(true);
    }
    if (underline_) underline_->remove();
    underline_ = face_->add<Rect>(Size{words.width, kUnderlineWeight}, text_->color()).at(0, 0.4 * words.height);
}

void UiButton::Enable(bool on) {
    Pressable::Enable(on);
    const double alpha = on ? 1 : kDisabledAlpha;
    // A link's skin has to stay at alpha 0, or it would appear behind the words.
    if (!params_.isLink) skin_->setAlpha(alpha);
    if (icon_) icon_->setAlpha(alpha);
    showState();
}

void UiButton::Highlight(bool on) {
    // Without a highlight skin the flag stays false; otherwise `showState` would hide the resting
    // skin with nothing in its place.
    highlighted_ = on && highlightSkin_;
    showState();
}

void UiButton::showPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) showState();
}

void UiButton::showState() {
    // Pressed wins over highlighted, and highlighted over resting. A button with no pressed skin
    // neither sinks nor changes its picture.
    const bool sunk = pressed_ && pressedSkin_;
    face_->setY(sunk ? kPressDepth : 0);
    // Each picture, and the text, is there only if the button was given it.
    if (pressedSkin_) pressedSkin_->setVisible(sunk);
    if (highlightSkin_) highlightSkin_->setVisible(highlighted_ && !sunk);
    if (skin_) skin_->setVisible(!highlighted_ && !sunk);
    if (text_) text_->setAlpha(enabled() ? 1 : kDisabledAlpha);
}

void UiButton::onPressed() { report(ButtonEvent::Phase::Press, params_.onPress); }

void UiButton::onReleased() { report(ButtonEvent::Phase::Release, params_.onRelease); }

// Callbacks are called as copies, since one may remove the button.
void UiButton::report(ButtonEvent::Phase phase, Callback plain) const {
    if (const auto onEvent = params_.onEvent) return onEvent({id(), phase});
    if (plain) plain();
}

void UiButton::onRemove() {
    Pressable::onRemove();
    // Drops the callbacks with all they captured, which may include the button's own handle.
    params_ = {};
}

}  // namespace plimble
