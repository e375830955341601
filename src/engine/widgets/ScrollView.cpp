/*
 * Scrolls content under a finger, then lets it glide and spring back. A touch arrives through
 * `follow` if it reaches the view itself, or through `watch`, which takes it over from a child
 * once it clearly moves up or down. `grab` starts the grip and measures speed, `release` turns
 * that into a glide. Measuring, gliding and animated scrolling share `motion_`, so starting one
 * must cancel the other. `setOffset` is where the content moves; the offset may pass the ends
 * during a pull or a glide.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "engine/motion/Clock.h"

namespace plimble {
namespace {

/// As far as a tap may stray, so that a tap is never lost to a scroll that was not meant.
constexpr double kTakeOverDistance = 24;
// A pull of 50 beyond an end shows as 20.
constexpr double kPullResistance = 0.4;
constexpr double kSlowestGlide = 20;  // units a second
constexpr double kFastestGlide = 4000;
constexpr Millis kGlideHalfLife = 220ms;
constexpr Millis kOvershootHalfLife = 16ms;
constexpr Millis kSpringBackTime = 280ms;
/// How much of the finger's speed one frame decides.
constexpr double kSpeedResponse = 0.35;

constexpr double kBarWidth = 6;
constexpr double kBarInset = 4;
constexpr double kShortestBar = 40;

bool liesIn(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || liesIn(node->parent(), ancestor));
}

}  // namespace

ScrollView::ScrollView(Group& parent, ScrollViewOptions options)
    : Container(parent, options.size), options_(std::move(options)) {
    add<Rect>(size(), options_.background);
    // The content's origin is the top left corner below the padding, while the view's own is its
    // centre.
    content_ = add().at(localBounds().left, localBounds().top + options_.padding);
    onTouch([this](const Touch& touch) { return follow(touch); });
    engine().input().touched.connect(*this, [this](const Touch& touch) { watch(touch); });
}

void ScrollView::setScrollHeight(double height) {
    options_.scrollHeight = height;
    // Shorter content may leave the offset beyond the new end.
    if (offset_ > maxOffset()) scrollTo(maxOffset());
}

double ScrollView::maxOffset() const {
    const double contentHeight = options_.scrollHeight ? *options_.scrollHeight : content_->localBounds().bottom;
    // Content of 1000 with a padding of 10 in a view of 500 scrolls by 520; content that fits
    // gives 0.
    return std::max(0.0, contentHeight + 2 * options_.padding - height());
}

double ScrollView::withinEnds(double offset) const { return std::clamp(offset, 0.0, maxOffset()); }

void ScrollView::scrollTo(double offset, Millis time, Ease ease) {
    motion_.cancel();
    // A finger on the view loses its grip, or its next move would undo the scroll.
    grip_.reset();
    if (time <= 0ms) return setOffset(withinEnds(offset));
    motion_ =
        animate({.from = offset_, .to = withinEnds(offset), .time = time, .ease = ease, .onValue = [this](double now) {
                     setOffset(now);
                 }});
}

void ScrollView::setOffset(double offset) {
    if (offset == offset_) return;
    offset_ = offset;
    content_->setY(localBounds().top + options_.padding - offset);
    showScrollBar();
}

void ScrollView::showScrollBar() {
    const double range = maxOffset();
    // Nothing to scroll needs no bar, and the range is a divisor below.
    if (range == 0) return;
    if (!scrollBar_) scrollBar_ = add<RoundedRect>(Size{}, kBarWidth / 2, Color::gray(0.2, 0.5));
    const double track = height() - 2 * kBarInset;
    // A view of 500 with a range of 500 has a track of 492 and a bar of 246, whose centre runs
    // from -123 to 123. Long content stops at the shortest bar.
    const double length = std::max(kShortestBar, track * height() / (height() + range));
    scrollBar_
        .at(localBounds().right - kBarInset - kBarWidth / 2, (track - length) * (withinEnds(offset_) / range - 0.5))
        .with({.size = Size{kBarWidth, length}, .alpha = 1});
    // Every move restarts the fade, so the bar goes only after 400 ms without scrolling.
    scrollBar_->cancelAll();
    scrollBar_->tween({.alpha = 0, .time = 250ms, .delay = 400ms, .thenRemove = true});
}

void ScrollView::watch(const Touch& touch) {
    if (grip_) {
        // A finger that something else has taken will not be heard of again.
        if (touch.id == grip_->finger && !holds(touch)) scrollTo(offset_, kSpringBackTime);
        return;
    }
    const Vec2 travel = touch.travel();
    // Mostly vertical and beyond a tap's reach: a travel of (10, 30) scrolls, while (40, 30) is
    // left to whatever handles sideways drags.
    const bool scrolls = touch.moved() && std::abs(travel.y) > std::max(kTakeOverDistance, std::abs(travel.x));
    if (!scrolls || !isMine(touch)) return;
    engine().input().takeOver(touch.id, this);
    grab(touch);
}

bool ScrollView::isMine(const Touch& touch) const {
    if (!covers(toLocal(touch.start))) return false;
    // A captor decides alone. Without one, the front listener at the starting point must lie in
    // this view, so a dialog above it keeps its touches.
    if (const Node* captor = engine().input().captor(touch.id)) return liesIn(captor, *this);
    const std::vector<Ref<>> listeners = engine().input().listenersAt(touch.start);
    return !listeners.empty() && liesIn(listeners.front().get(), *this);
}

void ScrollView::grab(const Touch& touch) {
    capture(touch);
    grip_ = Grip{.finger = touch.id, .lastY = toLocal(touch.position).y, .pulledTo = offset_};
    velocity_ = 0;
    motion_.cancel();
    motion_ = eachFrame([this, before = offset_]() mutable {
        const double speed = (offset_ - std::exchange(before, offset_)) / (engine().clock().frameTime() / 1s);
        // Moves part of the way to each frame's speed: at a steady 1000 it reads 350, then 577.5.
        // A finger that rests before it lifts lets the value fade, so no glide follows.
        velocity_ += (speed - velocity_) * kSpeedResponse;
    });
}

bool ScrollView::follow(const Touch& touch) {
    if (touch.began() && !grip_) grab(touch);
    // A second finger does not move the content while the first has the grip.
    if (!grip_ || touch.id != grip_->finger) return holds(touch);

    const double y = toLocal(touch.position).y;
    // `pulledTo` follows the finger without resistance, and a finger going down lowers it.
    // Deriving the offset from it each time keeps the resistance from adding up over moves.
    grip_->pulledTo -= y - std::exchange(grip_->lastY, y);
    const double within = withinEnds(grip_->pulledTo);
    // Without bouncing, the excess is dropped, so the content answers at once when the finger
    // turns back.
    if (!options_.bounces) grip_->pulledTo = within;
    setOffset(within + (grip_->pulledTo - within) * kPullResistance);
    if (touch.over()) release(touch);
    return true;
}

void ScrollView::release(const Touch& touch) {
    grip_.reset();
    velocity_ = std::clamp(velocity_, -kFastestGlide, kFastestGlide);
    motion_.cancel();
    motion_ = eachFrame([this] { glide(); });
    // Last, so that a `scrollTo` from the listener replaces the glide that has just begun. A touch
    // that is over without having ended does not reach it.
    if (touch.ended() && options_.onRelease) options_.onRelease(touch);
}

void ScrollView::glide() {
    const Millis frame = engine().clock().frameTime();
    const double next = offset_ + velocity_ * (frame / 1s);
    const bool pastEnd = next != withinEnds(next);
    if (pastEnd && !options_.bounces) return scrollTo(next);
    // Also the way back from beyond an end: `scrollTo` clamps its target, so the content springs
    // to the end, or stays where it is if within, and the glide's task is cancelled.
    if (std::abs(velocity_) < kSlowestGlide) return scrollTo(offset_, kSpringBackTime, Ease::OutQuad);
    setOffset(next);
    // Halves the speed every 220 ms whatever the frame rate, and every 16 ms past an end, so an
    // overshoot stays short.
    velocity_ *= std::exp2(-frame / (pastEnd ? kOvershootHalfLife : kGlideHalfLife));
}

}  // namespace plimble
