/*
 * Carries a piece from its resting place under the finger to a sink, or back home. `offer` makes
 * it touchable, `follow` then sends each touch to picking up, moving or letting go, and `state_`
 * decides which of these may happen. Letting go asks `claimSink` once, and the answer leads to a
 * snap, to `onRefused` or to the way back.
 */
#include "play/boards/DragPiece.h"

#include "app/App.h"
#include "app/AppState.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"

namespace plimble {
namespace {

constexpr Millis kLiftTime = 100ms;
constexpr Millis kSnapTime = 100ms;

}  // namespace

DragPiece::DragPiece(Group& parent, const DragStyle& style) : Group(parent), style_(style) {
    setId(kId);
    setScale(style.scale);
}

// Frees whatever these two handlers have captured as soon as the piece leaves the display.
void DragPiece::onRemove() {
    claimSink = nullptr;
    onRefused = nullptr;
}

void DragPiece::offer() {
    home_ = position();
    state_ = State::Resting;
    onTouch([this](const Touch& touch) { return follow(touch); });
}

void DragPiece::belongsTo(const Sink& sink, double reach) {
    claimSink = [this, sink, reach] {
        // The distance must be less than `reach`: with 40, a piece 39 away fits and one exactly 40
        // away does not.
        return position().distanceTo(sink.position) < reach ? std::optional{sink} : std::nullopt;
    };
}

bool DragPiece::follow(const Touch& touch) {
    if (!holds(touch)) {
        // Checked only for a piece that is not held, so one already in hand can still be moved and
        // let go during a pause.
        const AppState& state = App::of(*this).state();
        if (state.pause || !state.runMode) return false;
        if (touch.began() && canBePickedUp()) pickUp(touch);
    } else if (touch.over()) {
        letGo();
    } else {
        // The glide to the finger would otherwise go on setting the position against the one set
        // here.
        glide_.cancel();
        setPosition(parent()->toLocal(touch.position) + grip_);
    }
    return true;
}

bool DragPiece::canBePickedUp() const {
    return state_ == State::Resting || (state_ == State::Returning && style_.catchableOnItsWayBack);
}

void DragPiece::pickUp(const Touch& touch) {
    state_ = State::Held;
    capture(touch);
    // Comes before the new tweens, since it cancels everything that runs on the piece. A return
    // flight left running would set the state to `Resting` while the piece is held.
    holdStill();
    toFront();
    tween({.scale = style_.heldScale, .time = kLiftTime});

    const Vec2 finger = parent()->toLocal(touch.position);
    if (style_.centersOnFinger) {
        glide_ = tween({.position = finger, .time = kLiftTime});
    } else {
        // A piece at (100, 80) touched at (110, 90) has a grip of (-10, -10). When the finger
        // moves to (150, 90), the piece goes to (140, 80) and does not jump.
        grip_ = position() - finger;
    }
    App::of(*this).music().playEventSound("partPick");
    pickedUp.emit();
}

void DragPiece::letGo() {
    releaseTouches();
    holdStill();
    // `claimSink` has to be set by now, through `belongsTo` or directly, as calling an empty
    // function throws.
    if (const std::optional<Sink> sink = claimSink()) {
        snapInto(*sink);
    } else if (onRefused) {
        // Set before the handler runs, so the handler finds a piece that can be picked up again
        // where it was dropped.
        state_ = State::Resting;
        onRefused();
    } else {
        goBack();
    }
}

void DragPiece::snapInto(const Sink& sink) {
    App& app = App::of(*this);
    state_ = State::Snapping;
    onTouch(nullptr);
    app.music().playEventSound("partSnap");
    sequence()
        .tween(this, {.position = sink.position, .scale = style_.scale, .rotation = sink.rotation, .time = kSnapTime})
        .call([this, &app] {
            // Has to precede `placed`, because the board answers that signal by asking every piece
            // whether it is placed.
            state_ = State::Placed;
            if (style_.sparklesWhenPlaced) app.particleEffect().addPartPlacementEffect(Ref<>{this});
            if (!style_.placedSound.empty()) app.music().playEventSound(style_.placedSound);
            placed.emit();
        });
}

void DragPiece::goBack() {
    // It rests only on arrival. Until then `catchableOnItsWayBack` decides whether a finger may
    // take it.
    state_ = State::Returning;
    App::of(*this).music().playEventSound("partReturn");
    tween({.position = home_, .scale = style_.scale, .time = style_.returnTime, .onComplete = [this] {
               state_ = State::Resting;
           }});
}

/// Also ends the wiggle of an idle hint, which would leave it askew.
void DragPiece::holdStill() {
    cancelAll();
    setRotation(0);
}

}  // namespace plimble
