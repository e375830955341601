/*
 * Turns a finger's distance from the handle's centre into a scale, and reports it through
 * onResize_. The handle pulses while idle; a touch stops the pulse, and lifting the finger starts
 * it again. After dismiss() it takes no input and removes itself.
 */
#include "home/playroom/ResizeHandle.h"

#include <algorithm>

#include "app/App.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr double kRestScale = 0.8;
constexpr Millis kBeat = 300ms;
/// The double tap that ends edit mode lands on the handle too, and a trembling finger must not undo the new size.
constexpr double kTremble = 10;

}  // namespace

ResizeHandle::ResizeHandle(Group& parent, std::function<void(double)> onResize)
    : Group(parent), onResize_(std::move(onResize)) {
    App::of(*this).assetLoader().NewImage(this, "dpad").with({.rotation = 45});
    setScale(kRestScale);
    onTouch([this](const Touch& touch) { return follow(touch); });
    pulse();
}

void ResizeHandle::pulse() {
    sequence()
        .tween(this, {.scale = 1, .time = kBeat})
        .tween(this, {.scale = kRestScale, .time = kBeat, .delay = 10ms})
        .repeat();
}

bool ResizeHandle::follow(const Touch& touch) {
    if (touch.began()) {
        // Stops the pulse, which would otherwise fight with setScale() below.
        cancelAll();
        releaseTouches();
        capture(touch);
        // At least 1, so a finger right on the centre doesn't cause a division by zero.
        grabDistance_ = std::max(distanceTo(touch.position), 1.0);
        resizing_ = false;
    } else if (!holds(touch)) {
        return true;
    } else if (touch.over()) {
        pulse();
    } else if (resizing_ || touch.travel().length() > kTremble) {
        // Stays set until the next touch, so the finger may come back near its starting point
        // without the resize stopping.
        resizing_ = true;
        // Grabbed at a distance of 80, the handle gets 0.5 at 40, and 1 at 100 because of the
        // clamp.
        setScale(std::clamp(distanceTo(touch.position) / grabDistance_, kSmallest, kLargest));
        onResize_(xScale());
    }
    return true;
}

void ResizeHandle::dismiss() {
    onTouch(nullptr);
    onTap(nullptr);
    // Ends the pulse first, as it repeats endlessly and also drives the scale.
    cancelAll();
    tween({.scale = 0.5, .alpha = 0, .time = kBeat, .thenRemove = true});
}

}  // namespace plimble
