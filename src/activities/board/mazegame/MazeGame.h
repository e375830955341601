#pragma once

#include "play/standalone/ActivityDescriptor.h"

namespace plimble {

/// The maze game, for the packs of type "Maze": its pack mazes and the user's own.
ActivityDescriptor mazeGame();

}  // namespace plimble
