#pragma once

#include "engine/display/Group.h"

namespace plimble {

class App;
struct PuzzleLevel;

/// Fills `layer` with what lies behind a level of parts: in the built-in pack the landscape of its zone, and in any
/// other a picture of the pack's own. It follows the window's size.
void addPuzzleScenery(App& app, const Ref<Group>& layer, const PuzzleLevel& level, int zoneId);

}  // namespace plimble
