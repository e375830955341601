#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Time.h"
#include "engine/storage/File.h"

namespace plimble {

/// A sound file that is ready to be played, on any number of channels at once. Made by `Audio`.
struct SoundData {
    File file;
    std::string absolutePath;
    int sampleRate = 0;
    int channelCount = 0;
    Millis duration{};
    /// Interleaved. Empty for a stream, which is decoded as it plays, and when nobody can hear.
    std::vector<std::int16_t> samples;
};

/// Null for a file that is missing or broken. A channel keeps its sound for as long as it plays it.
using Sound = std::shared_ptr<const SoundData>;

}  // namespace plimble
