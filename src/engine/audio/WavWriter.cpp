/*
 * Opens a two-channel sound file at the mixer's rate and passes each block of samples straight to
 * it.
 */
#include "engine/audio/WavWriter.h"

#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundFile.h"

namespace plimble {

WavWriter::WavWriter(const std::string& path) : file_(SoundFile::create(path, Audio::kMixRate, 2)) {
    if (!file_) throw std::runtime_error("cannot write " + path);
}

WavWriter::~WavWriter() = default;

void WavWriter::append(std::span<const float> samples) { file_->write(samples); }

}  // namespace plimble
