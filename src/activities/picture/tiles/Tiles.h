#pragma once

#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// The picture in tiles, to be swapped back into place.
ActivityDescriptor slidingTiles();

}  // namespace plimble
