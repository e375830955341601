#pragma once

#include "engine/display/Group.h"

namespace plimble::utilsUI {

struct LandscapeLayers {
    Ref<Group> bgLayer;  ///< Gets the hills first, then the sun and the clouds.
    Ref<Group> fgLayer;  ///< Gets the running mascot.
};

/// The landscape behind the main screens. Returns what moves it on by a frame:
///
///     eachFrame(utilsUI::createBackground(*this, {sky, front}));
[[nodiscard]] Callback createBackground(Owner& owner, const LandscapeLayers& layers);

}  // namespace plimble::utilsUI
