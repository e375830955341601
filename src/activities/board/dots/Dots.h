#pragma once

#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// Numbered dots to be joined in order, by drawing or by tapping, which outline a hidden picture.
ActivityDescriptor dotToDot();

}  // namespace plimble
