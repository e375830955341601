#pragma once

#include <functional>

#include "engine/display/Node.h"

namespace plimble {

/// Has `object` keep the fingers that come down on it, and tell when the first is lifted or cancelled, and where.
void followFinger(const Ref<>& object, std::function<void(const Touch&)> onLifted, Callback onDown = {});

}  // namespace plimble
