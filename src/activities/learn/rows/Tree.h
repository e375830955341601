#pragma once

#include "engine/display/Group.h"

namespace plimble {

/// One of the trees that the fruit of a sum hangs on.
class Tree : public Group {
public:
    Tree() = default;
    Tree(Group& parent, Vec2 position);

    /// From now on a tap makes it sway, and tells `onShaken`.
    void shakeWhenTapped(Callback onShaken);

private:
    void sway();

    Ref<> picture_;
    Task firstSway_;  ///< Taps are ignored meanwhile.
};

}  // namespace plimble
