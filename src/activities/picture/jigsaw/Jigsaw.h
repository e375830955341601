#pragma once

#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// The jigsaw, which plays the picture packs and shows their level page.
ActivityDescriptor jigsaw();

}  // namespace plimble
