#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Ref.h"
#include "engine/motion/Owner.h"
#include "engine/storage/File.h"

namespace plimble::utils {

/// What an object sounds like as it moves.
struct MoveSound {
    std::string name;  ///< A sound id, or with a `folder` the name of a file. Empty for none.
    std::string folder;
    std::optional<BaseFolder> base;  ///< Where the folder lies; in "res/sound/" unless given.

    void playAfter(Owner& owner, Millis delay) const;
};

struct ToyMoveOptions {
    Millis time = 2000ms;  ///< Of the way across the screen; the smaller moves take a share of it.
    MoveSound sound;       ///< In place of the move's own.
    Callback onComplete;
};

/// Has a story's toy make one of the moves of `consts::toyActions` and come back. A toy that is still on the move, and
/// the action "none", do nothing and call nothing.
void moveObjectFromPosition(Owner& owner, const Ref<>& toy, std::string_view action, ToyMoveOptions options = {});

}  // namespace plimble::utils
