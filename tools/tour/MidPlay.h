#pragma once

#include <vector>

#include "tour/Stops.h"

namespace plimble {

/// A moment of play in each of the newer activities, and in the creations, reached by playing them as a child would
/// from the `stops` that open them. Each is named after its scene, so that its shot sorts beside the scene's own.
std::vector<Stop> midPlayStops(const std::vector<Stop>& stops);

}  // namespace plimble
