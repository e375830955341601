#pragma once

#include <string>
#include <string_view>

#include "content/sound/Sound.h"

namespace plimble::content {

/// The bytes of an MP3 file that libsndfile reads back at the exact length.
std::string encodeMp3(const Sound& sound);

/// Reads the bytes of an MP3 or WAV file. Throws if they are neither, or not at `kSampleRate`.
Sound decodeSound(std::string_view bytes);

}  // namespace plimble::content
