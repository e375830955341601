#pragma once

#include "engine/display/Group.h"

namespace plimble {

/// Holds the picture of a power that a figure has gained. It fades in beside the figure in their parent, stays on it,
/// faces its way, and goes when the figure does.
class Boost : public Group {
public:
    enum class Layer { Behind, InFront };

    Boost() = default;
    Boost(Group& parent, const Ref<>& figure, Layer layer);

    /// Fades it out and removes it, unless that is under way.
    void stop();

private:
    void follow(const Ref<>& figure);

    Task fade_;
    bool stopping_ = false;
};

}  // namespace plimble
