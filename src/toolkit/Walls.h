#pragma once

#include "engine/display/Group.h"

namespace plimble {

class App;

/// Static bodies just outside the screen's edges, which keep the others in.
namespace utils {

/// Four with the id "bar", off which everything bounces without loss.
void addBorders(App& app, const Ref<Group>& group);
/// "rWall" on the left, "lWall" on the right, "floor" and "ceiling".
void blockScreen(App& app, const Ref<Group>& group, double bounce);

}  // namespace utils
}  // namespace plimble
