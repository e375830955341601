#pragma once

#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// The follow-the-notes songs, which the music room opens.
ActivityDescriptor musicSongs();

}  // namespace plimble
