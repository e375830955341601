#pragma once

#include "engine/display/Group.h"

namespace plimble {

class App;

/// Fireworks, and a big star with a number on it, in the middle of the screen. They clear themselves away.
void celebrate(App& app, const Ref<Group>& parent, int number);

}  // namespace plimble
