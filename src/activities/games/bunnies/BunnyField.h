#pragma once

#include <vector>

#include "activities/games/bunnies/Bunny.h"

namespace plimble {

/// Lays out three rows of rocks to suit the screen, and gives the seven bunnies that hide behind them.
std::vector<Ref<Bunny>> addBunnyField(const Ref<Group>& parent);

}  // namespace plimble
