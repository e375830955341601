/*
 * Follows one finger from `press` to `release`, while `watch` runs each frame to notice a lost
 * touch and to count a timed hold. The gate takes effect in one of two places: the timer kind
 * withholds `onPressed` and leaves `onReleased` to `watch`, and the number lock is asked for in
 * `release`. Both paths, and disabling or removal, go through `letGo`, which may run again with
 * nothing held.
 */
#include "toolkit/Pressable.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "media/Music.h"
#include "toolkit/ParentalGateView.h"

namespace plimble {
namespace {

constexpr int kFramesToHold = 100;

}  // namespace

Pressable::Pressable(Group& parent, App& app, bool gated) : Group(parent), app_(&app), gated_(gated) {
    setAnchor(anchor::kCenter);
    Pressable::Enable(true);
}

void Pressable::Enable(bool on) {
    enabled_ = on;
    if (on) return onTouch([this](const Touch& touch) { return follow(touch); });
    letGo();
    onTouch(nullptr);
}

bool Pressable::follow(const Touch& touch) {
    const bool inside = bounds().contains(touch.position);
    if (touch.began()) {
        press(touch);
    } else if (!holds(touch)) {
        return true;
    } else if (touch.over() || (mustBeHeld_ && !inside)) {
        // Sliding off ends a timed hold for good, while an ordinary press only loses its pressed
        // look until the finger returns.
        letGo();
        if (touch.ended() && inside && !mustBeHeld_) release();
    } else {
        showPressed(inside);
    }
    return true;
}

void Pressable::press(const Touch& touch) {
    letGo();  // of an earlier finger, or two would release it twice
    capture(touch);
    showPressed(true);
    app().music().playEventSound("buttonSelect");
    framesHeld_ = 0;
    watch_ = eachFrame([this, touch] { watch(touch); });

    mustBeHeld_ = gated_ && gateInForce(app().state()) == ParentalGate::timer;
    if (!mustBeHeld_) return onPressed();
    if (const TrackedScene* scene = app().navigation().currentScene()) showOverlay_ = scene->showOverlay;
    if (showOverlay_) showOverlay_(true, this);
}

void Pressable::watch(const Touch& touch) {
    if (!holds(touch)) return letGo();
    // Raised before it is compared: frames 1 to 100 return, and the 101st completes the hold.
    if (!mustBeHeld_ || ++framesHeld_ <= kFramesToHold) return;
    letGo();
    onReleased();
}

void Pressable::letGo() {
    watch_.cancel();
    releaseTouches();
    showPressed(false);
    // Emptied before the call, so the overlay is told to go only once, even if the callback leads
    // back here.
    if (const auto showOverlay = std::exchange(showOverlay_, {})) showOverlay(false, this);
}

void Pressable::release() {
    if (!gated_ || gateInForce(app().state()) != ParentalGate::numberLock) return onReleased();
    ParentalGateView::create(app(), {}, [self = Ref<Pressable>{this}] {
        if (self) self->onReleased();
    });
}

}  // namespace plimble
