#pragma once

#include "engine/display/Group.h"

namespace plimble {

/// Sends one of the current pack's characters across the screen, with its sound. A picture pack that has none plays
/// one of its own sounds instead. `onDone` comes either way, unless `owner` goes first.
void showPackCharacter(Owner& owner, const Ref<Group>& parent, Callback onDone);

}  // namespace plimble
