/*
 * Turns a finger's place on a bar into a whole value and shows it by a handle and a fill. Touches
 * go through follow() to setValue(), which alone moves the parts, so that a value set by the app
 * and one set by a finger look the same.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/display/Shapes.h"

namespace plimble {
namespace {

constexpr int kFillFrame = 4;
constexpr int kHandleFrame = 5;

}  // namespace

Slider::Slider(Group& parent, SliderOptions options) : Group(parent), options_(std::move(options)) {
    setAnchor(anchor::kCenter);
    const SliderSkin& skin = options_.skin;
    add<Rect>(size(), kTransparent);
    add<ThreePartBar>(skin.sheet, BarFrames{}, skin.frame, options_.width).at(-options_.width / 2, 0);
    fill_ = add<Image>(skin.sheet.frame(kFillFrame), skin.frame).with({.anchor = anchor::kLeft});
    fill_->setX((skin.frame.width - options_.width) / 2);  // the middle of the left end
    handle_ = add<Image>(skin.sheet.frame(kHandleFrame), skin.handle);
    setValue(options_.value);

    swallowInput();
    onTouch([this](const Touch& touch) { return follow(touch); });
}

void Slider::setValue(int value) {
    options_.value = std::clamp(value, 0, kMaxValue);
    // With 160 units of travel, the value 75 puts the handle at 120 - 80 = 40; follow() reverses
    // this, as 40 / 160 + 0.5 gives 0.75.
    handle_->setX(travel() * options_.value / kMaxValue - travel() / 2);
    // A handle narrower than the bar's end can stand left of where the fill starts, which would
    // make the width negative.
    fill_->setWidth(std::max(handle_->x() - fill_->x(), 0.0));
}

bool Slider::follow(const Touch& touch) {
    if (touch.began()) capture(touch);
    if (!holds(touch)) return false;
    // A cancelled touch keeps the value reached so far and calls neither callback.
    if (touch.phase == Touch::Phase::Cancelled) return true;

    const int before = value();
    const double share = std::clamp(toLocal(touch.position).x / travel() + 0.5, 0.0, 1.0);
    setValue(static_cast<int>(std::lround(share * kMaxValue)));
    if (options_.onChange && (touch.began() || value() != before)) options_.onChange(value());
    if (options_.onRelease && touch.ended()) options_.onRelease(value());
    return true;
}

Bounds Slider::localBounds() const {
    return Bounds::around({}, {options_.width, std::max(options_.skin.frame.height, options_.skin.handle.height)});
}

Description Slider::describe() const { return {.kind = "slider", .text = std::to_string(value()), .whole = true}; }

}  // namespace plimble
