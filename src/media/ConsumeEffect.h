#pragma once

#include "engine/display/Group.h"

namespace plimble {

class App;

namespace consumeEffect {

/// Makes a collected object glow, float away and go, with "+" and its value beside it if that is above 0.
Ref<Group> New(App& app, const Ref<>& object, int value = 0);

}  // namespace consumeEffect
}  // namespace plimble
