#pragma once

#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// A card to rub off the picture.
ActivityDescriptor scratch();
/// The picture in grey, whose colour comes back where it is rubbed.
ActivityDescriptor colourReveal();

}  // namespace plimble
