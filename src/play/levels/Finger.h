#pragma once

#include <functional>

#include "engine/display/Node.h"

namespace plimble {

/// Has `object` keep every finger that comes down on it, and tell when that is lifted or cancelled, wherever it is
/// then.
/// `onDown` can refuse a finger by returning false.
void followFinger(const Ref<>& object, std::function<void(const Touch&)> onLifted, std::function<bool()> onDown = {});

}  // namespace plimble
