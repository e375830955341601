#pragma once

#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// The music room, which plays its one pack and never ends.
ActivityDescriptor musicRoom();

}  // namespace plimble
