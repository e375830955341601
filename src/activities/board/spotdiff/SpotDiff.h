#pragma once

#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// Spot the difference, with its part page and its levels' view.
ActivityDescriptor spotDiff();

}  // namespace plimble
