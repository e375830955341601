#pragma once

#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// The path-joining grid, with its part page and its levels' view.
ActivityDescriptor pathGrid();

}  // namespace plimble
