#pragma once

#include <string>
#include <string_view>

#include "engine/display/Group.h"

namespace plimble::utils {

/// What a rain of prizes is made of.
struct PrizePictures {
    std::string name;  ///< The asset id of a sheet.
    int startIndex = 1;
    int numFrames = 1;
    std::string snd;  ///< The id of the sound of a tap.
};

/// Fills `group` with the prize's pictures, which burst when tapped and fall after five seconds. Then the whole group
/// fades and `onDone` runs, unless the owner has gone.
void createItemDropEffect(Owner& owner, const Ref<Group>& group, const PrizePictures& prize, Callback onDone = {});

/// Buries the screen under a heap of one picture, which fades after three seconds.
void coverOverlay(Owner& owner, const Ref<Group>& parent, std::string_view image, Callback onDone = {});

}  // namespace plimble::utils
