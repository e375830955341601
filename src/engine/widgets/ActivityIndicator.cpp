/*
 * Puts a modal view with a turning ring of dots on the stage, beneath the first modal already
 * there, and takes it away again.
 */
#include "engine/widgets/ActivityIndicator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/widgets/Modal.h"

namespace plimble {
namespace {

constexpr int kDots = 10;
constexpr double kRadius = 32;
constexpr Millis kTurnTime = 900ms;

void addSpinner(Group& parent) {
    parent.add<RoundedRect>(Size{128, 128}, 28, Color::gray(0, 0.55));
    const Ref<Group> wheel = parent.add();
    for (int dot = 1; dot <= kDots; ++dot) {
        // Dot 1 has radius 3.45 and a tenth of full opacity at 36 degrees, dot 10 radius 7.5 and
        // full opacity at 360.
        const double share = static_cast<double>(dot) / kDots;
        wheel->add<Circle>(3 + 4.5 * share, kWhite.withAlpha(share)).at(Vec2{0, -kRadius}.rotated(360 * share));
    }
    wheel->tween({.rotation = 360, .time = kTurnTime, .iterations = kForever});
}

}  // namespace

void ActivityIndicator::show() {
    if (shown()) return;
    const Ref<Group>& stage = engine_.stage();
    view_ = stage->add<Modal>(0.2).with({.id = "activityIndicator"});
    addSpinner(*view_);

    // Beneath any open dialog, whose answer may be what the app is waiting for.
    const auto isModal = [](const Ref<>& child) { return static_cast<bool>(child.as<Modal>()); };
    // The new view is a `Modal` and already a child, so the search finds at least that one.
    stage->insert(view_, std::ranges::find_if(stage->children(), isModal) - stage->children().begin());
}

void ActivityIndicator::hide() {
    if (view_) view_->remove();
}

}  // namespace plimble
