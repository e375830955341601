/*
 * Moves a collected object into a new group with a glow and a label, then lets the group rise,
 * fade and remove itself.
 */
#include "media/ConsumeEffect.h"

#include "app/App.h"
#include "app/consts/Consts.h"
#include "engine/text/Text.h"
#include "media/assets/AssetLoader.h"

namespace plimble::consumeEffect {
namespace {

constexpr double kGlowScale = 8;
constexpr Millis kRiseTime = 1s;

}  // namespace

Ref<Group> New(App& app, const Ref<>& object, int value) {
    if (!object || !object->parent()) return {};
    // The group takes over the object's position and the object goes to 0, 0 within it, so the
    // object does not jump.
    const Ref<Group> group = object->parent()->add().at(object->position());
    const auto glow = app.assetLoader().NewImageRect(group, "consumeEffect", object->size() * kGlowScale);
    glow.with({.alpha = 0.3})->tween({.alpha = 0.8, .time = kRiseTime});
    object.into(group).at(0, 0)->setBlend(Blend::Add);

    if (value > 0) {
        const TextStyle style{app.consts().fontName, consts::messageTitleFontSize, consts::headerTextColor};
        const auto label = group->add<Text>("+" + std::to_string(value), style).with({.alpha = 0.5});
        label->tween({.dx = 50, .alpha = 1, .time = kRiseTime});
    }
    // The two legs add up to 75 right and 225 up. The last one removes the group, and with it the
    // object that was handed in.
    group->sequence()
        .tween(group, {.dx = 50, .dy = -150, .time = kRiseTime})
        .tween(group, {.dx = 25, .dy = -75, .alpha = 0, .thenRemove = true});
    return group;
}

}  // namespace plimble::consumeEffect
