#pragma once

#include <functional>

#include "engine/display/Group.h"

namespace plimble {

/// The pulsing cross over an item in edit mode. A finger that comes down on it stands for full size, and shrinks the
/// item as it nears the centre.
class ResizeHandle : public Group {
public:
    static constexpr double kSmallest = 0.25, kLargest = 1;

    ResizeHandle() = default;
    ResizeHandle(Group& parent, std::function<void(double scale)> onResize);

    /// Takes no more input, fades, and is removed.
    void dismiss();

private:
    bool follow(const Touch& touch);
    void pulse();
    double distanceTo(Vec2 onScreen) const { return toScreen().distanceTo(onScreen); }

    std::function<void(double)> onResize_;
    double grabDistance_ = 1;
    bool resizing_ = false;
};

}  // namespace plimble
