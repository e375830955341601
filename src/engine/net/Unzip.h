#pragma once

#include <stop_token>

#include "engine/storage/File.h"
#include "engine/storage/Outcome.h"

namespace plimble {

class Storage;

/// The work of `Network::unzip`. It blocks, and gives up between two entries when told to stop.
Outcome unzip(const Storage& storage, const File& archive, const File& confinedTo, const std::stop_token& stop);

}  // namespace plimble
