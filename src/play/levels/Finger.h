#pragma once

#include <functional>

#include "engine/display/Node.h"

namespace plimble {

/// Has `object` keep every finger that comes down on it, and tell when it is lifted or cancelled, and where.
void followFinger(const Ref<>& object, std::function<void(const Touch&)> onLifted, Callback onDown = {});

}  // namespace plimble
