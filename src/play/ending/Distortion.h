#pragma once

#include "engine/display/Node.h"

namespace plimble {

/// Spins a picture away under a filter that grows stronger with every frame. Pixelate, wobble and swirl take turns
/// through a run, and each starts mild. It stops where it is when `owner` goes.
void distort(Owner& owner, const Ref<>& picture, Callback onGone);

}  // namespace plimble
