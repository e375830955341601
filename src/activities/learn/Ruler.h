#pragma once

#include "engine/display/Group.h"

namespace plimble {

class App;

/// A bar from the group's origin to the right. Its children are the bar and then the ticks, one of them at each end.
Ref<Group> addRuler(App& app, const Ref<Group>& parent, double length, int ticks);

}  // namespace plimble
