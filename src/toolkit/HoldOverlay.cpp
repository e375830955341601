/*
 * Shows a dimmer, a prompt and a filling bar, and can raise the held button above them. Each
 * show() first calls hide(), then builds the children anew and lifts the button last. `lifted_`
 * remembers where the button came from, and hide() uses it to put the button back. Scenes reach
 * the overlay through their `showOverlay` callback.
 */
#include "toolkit/HoldOverlay.h"

#include "app/AppState.h"
#include "app/TrackedScene.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "engine/display/Shapes.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kPromptMargin = 28;
constexpr double kBarDrop = 32;
constexpr double kBarHeight = 12;
constexpr Millis kFillTime = 1500ms;
constexpr Vec2 kLiftOffset{0, 2};

// Climbs the parents, so a button nested at any depth counts. The group itself does not, nor does
// a node without a parent.
bool liesIn(const Node& node, const Group* group) {
    return node.parent() && (node.parent() == group || liesIn(*node.parent(), group));
}

}  // namespace

HoldOverlay::HoldOverlay(Group& parent, App& app, HoldOverlayOptions options)
    : Group(parent), app_(&app), options_(options) {
    setId("holdOverlay");
}

void HoldOverlay::show(const Ref<>& button) {
    if (!alive()) return;
    // A button still lifted from an earlier showing must go home first, or lift() would record the
    // overlay's parent as its home.
    hide();
    build();
    toFront();
    // This follows toFront(), so that the button enters the parent above the overlay.
    if (options_.liftsButton && button && liesIn(*button, parent())) lift(button);
}

void HoldOverlay::hide() {
    removeChildren();
    // Emptied as it is read, so that a second hide() does not move the button again.
    const Lifted lifted = std::exchange(lifted_, {});
    lifted.button.into(lifted.home).at(lifted.place);
}

/// Anew for each showing, so that it suits the language and the screen of the moment.
void HoldOverlay::build() {
    const AppState& state = app_->state();
    constexpr Color kInk = consts::getTextBoxTextColor();
    add<Rect>(state.visible(), consts::getColorDarkGrey())->setBlend(Blend::Multiply);

    const auto prompt = ui::newText(*app_, this, app_->i10l().getString("press"),
                                    {.size = consts::messageTitleFontSize,
                                     .color = kInk,
                                     .maxWidth = 0.7 * state.screenW,
                                     .maxHeight = 2 * kPromptMargin})
                            .at(state.center.x, options_.y.value_or(state.sceneOriginY + kPromptMargin));
    const Bounds bar = Bounds::around(prompt->position() + Vec2{0, kBarDrop}, {prompt->width(), kBarHeight});
    add<Rect>(bar, kInk.withAlpha(0.1))->setStroke(1, kInk);
    add<Rect>(bar, kInk).with({.xScale = 0.01, .id = "bar"})->tween({.xScale = 1, .time = kFillTime});
}

void HoldOverlay::lift(const Ref<>& button) {
    // Home and place are noted before the button moves, as into() and at() change both.
    lifted_ = {button, button->parent(), button->position()};
    const Vec2 onScreen = lifted_.home->toScreen(lifted_.place);
    // Going by way of the screen keeps the button where the player sees it, but for the small
    // offset, even if its old home was moved or scaled.
    button.into(parent()).at(parent()->toLocal(onScreen) + kLiftOffset);
}

Ref<HoldOverlay> utils::addScenePurchaseOverlay(TrackedScene& scene, const Ref<Group>& parent,
                                                HoldOverlayOptions options) {
    const auto overlay = parent->add<HoldOverlay>(scene.app(), options);
    scene.showOverlay = [overlay](bool show, const Ref<>& button) { activatePurchaseOverlay(overlay, show, button); };
    return overlay;
}

void utils::activatePurchaseOverlay(const Ref<HoldOverlay>& overlay, bool show, const Ref<>& button) {
    show ? overlay->show(button) : overlay->hide();
}

}  // namespace plimble
