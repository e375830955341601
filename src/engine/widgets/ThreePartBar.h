#pragma once

#include "engine/display/Group.h"
#include "engine/render/ImageSheet.h"

namespace plimble {

/// The frames of a bar of any length: two ends and a middle that is stretched between them.
struct BarFrames {
    int left = 1;
    int middle = 2;
    int right = 3;
};

/// A bar from three frames of a sheet. Its origin is the middle of its left edge.
class ThreePartBar : public Group {
public:
    ThreePartBar() = default;
    /// `end` is the size at which the end frames are drawn.
    ThreePartBar(Group& parent, const ImageSheet& sheet, BarFrames frames, Size end, double length);

    /// The ends are squeezed in a bar that is shorter than both of them.
    void setLength(double length);

private:
    double endWidth_ = 0;
    Ref<> left_, middle_, right_;
};

}  // namespace plimble
