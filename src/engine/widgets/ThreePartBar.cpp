/*
 * Draws a bar of any length from two end images and a middle one that takes up what the ends leave
 * free.
 */
#include "engine/widgets/ThreePartBar.h"

#include <algorithm>

#include "engine/display/Image.h"

namespace plimble {

ThreePartBar::ThreePartBar(Group& parent, const ImageSheet& sheet, BarFrames frames, Size end, double length)
    : Group(parent), endWidth_(end.width) {
    const auto part = [&](int frame) { return add<Image>(sheet.frame(frame), end).with({.anchor = anchor::kLeft}); };
    left_ = part(frames.left);
    middle_ = part(frames.middle);
    right_ = part(frames.right);
    setLength(length);
}

void ThreePartBar::setLength(double length) {
    // With ends 40 wide, a length of 100 gives 40, 20 and 40; a length of 60 gives 30, 0 and 30.
    const double end = std::min(endWidth_, length / 2);
    left_->setWidth(end);
    middle_.at(end, 0)->setWidth(length - 2 * end);
    right_.at(length - end, 0)->setWidth(end);
}

}  // namespace plimble
