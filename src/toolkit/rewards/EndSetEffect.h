#pragma once

#include "engine/display/Group.h"

namespace plimble::utils {

/// Lets ten to fourteen bubbles, balloons or hearts drift in, for the child to pop. `onDistort` runs once, when three
/// are left. They stay until the group returned, or `parent`, is removed.
Ref<Group> showEndSetEffect(Owner& owner, const Ref<Group>& parent, Callback onDistort = {});

}  // namespace plimble::utils
