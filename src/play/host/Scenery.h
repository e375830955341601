#pragma once

#include "engine/display/Group.h"

namespace plimble {

class App;
struct ActivityEntry;

/// Fills `layer` with what lies behind an activity: its picture, or the sky and the landscape of its zone.
void addScenery(App& app, const Ref<Group>& layer, const ActivityEntry& activity, const Ref<Group>& rainLayer);

}  // namespace plimble
