/*
 * Draws a track and, over it, a fill seen through a window whose width is the progress.
 * `setProgress` stores the target at once, while `show` moves the visible share there, in steps if
 * animated.
 */
#include "engine/widgets/ProgressView.h"

#include <algorithm>

namespace plimble {
namespace {

constexpr BarFrames kFillFrames{4, 5, 6};
constexpr Millis kFillTime = 200ms;

}  // namespace

ProgressView::ProgressView(Group& parent, const ProgressViewOptions& options)
    : Group(parent), length_(options.width), animated_(options.animated) {
    setAnchor(anchor::kCenter);
    add<ThreePartBar>(options.sheet, BarFrames{}, options.frame, length_).at(-length_ / 2, 0);
    // The fill is always whole and a window uncovers it, so that its round ends are never squeezed.
    window_ = add<Container>(Size{0, options.frame.height}).at(-length_ / 2, 0).with({.anchor = anchor::kLeft});
    fill_ = window_->add<ThreePartBar>(options.sheet, kFillFrames, options.frame, length_);
    show(0);
}

void ProgressView::setProgress(double progress) {
    // Written so that NaN, which fails the comparison, becomes 0 like a negative value.
    progress_ = progress > 0 ? std::min(progress, 1.0) : 0;
    filling_.cancel();
    if (!animated_) return show(progress_);
    // Starts from what is visible, so a change during an animation does not jump.
    filling_ =
        animate({.from = shown_, .to = progress_, .time = kFillTime, .onValue = [this](double share) { show(share); }});
}

void ProgressView::show(double share) {
    shown_ = share;
    window_->setWidth(length_ * share);
    window_->setVisible(share > 0);
    // Children are placed from the window's centre. At a quarter of 200 the window is 50 wide, and
    // -25 keeps the fill's left end on the track's.
    fill_->setX(-window_->width() / 2);
}

}  // namespace plimble
