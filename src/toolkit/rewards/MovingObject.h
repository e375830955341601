#pragma once

#include <string_view>

#include "engine/display/Group.h"
#include "toolkit/animation/ToyMoves.h"

namespace plimble::utils {

struct MovingObjectOptions {
    /// Where it comes from, or how: "right", "rotate", "topright", "topleft", "bottomRight", "bottomLeft", "top",
    /// "pop", "bounceLeft" or "bounceRight". With any other word it comes from the left.
    std::string_view direction;
    double scale = 1;
    Millis time = 6000ms;
    MoveSound sound;
    Callback onComplete;  ///< When it has gone, or in a moment if there is no such sprite.
};

/// Sends a character across the screen and then removes it. A tap makes it hop or spin.
Ref<> showMovingObject(Owner& owner, const Ref<Group>& parent, std::string_view spriteId,
                       MovingObjectOptions options = {});

}  // namespace plimble::utils
