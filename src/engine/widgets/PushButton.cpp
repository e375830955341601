/*
 * Builds a button from a darker base and a face that lies above it and sinks onto it while
 * pressed. Touches only move the face; the action hangs on the tap. Icons are strokes added to the
 * face, so they sink with it.
 */
#include "engine/widgets/PushButton.h"

#include <cmath>

#include "engine/display/Shapes.h"
#include "engine/widgets/Theme.h"

namespace plimble {
namespace {

constexpr double kDepth = 5;
constexpr double kStrokeWidth = 7;

Color shaded(Color color) { return {color.r * 0.72, color.g * 0.72, color.b * 0.78, color.a}; }

}  // namespace

PushButton::PushButton(Group& parent, Size size, Color color, Callback action, std::optional<double> cornerRadius)
    : Group(parent) {
    const double radius = cornerRadius.value_or(size.height / 2);
    add<RoundedRect>(size, radius, shaded(color)).at(0, kDepth);
    face_ = add();
    face_->add<RoundedRect>(size, radius, color);

    onTouch([this](const Touch& touch) {
        if (touch.began()) capture(touch);
        // The face comes up again when the finger slides off or lifts, and goes down if it slides
        // back. Sunk by `kDepth`, it covers the base exactly.
        face_->setY(holds(touch) && !touch.over() && bounds().contains(touch.position) ? kDepth : 0);
        return true;
    });
    // On the tap and not on the touch's end, which would leave the tap to whatever a closed dialog had covered.
    whenTapped(std::move(action));
}

void PushButton::addStroke(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Longer by one stroke width, so the round ends are centred on the two points. From (-10, -10)
    // to (10, 10) the bar is 28.3 + 7 long, centred on 0 and turned by 45 degrees.
    face_->add<RoundedRect>(Size{along.length() + kStrokeWidth, kStrokeWidth}, kStrokeWidth / 2)
        .at(from + along / 2)
        .with({.rotation = toDegrees(std::atan2(along.y, along.x))});
}

Ref<PushButton> PushButton::addClose(Group& parent, Callback action) {
    const auto button = parent.add<PushButton>(Size{60, 60}, theme::kQuiet, std::move(action)).with({.id = "close"});
    button->addStroke({-10, -10}, {10, 10});
    button->addStroke({-10, 10}, {10, -10});
    return button;
}

}  // namespace plimble
