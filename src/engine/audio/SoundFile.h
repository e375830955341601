#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <sndfile.h>

#include "engine/motion/Time.h"

namespace plimble {

enum class SoundFormat { Aiff, Wav };

/// An open MP3, AIFF or WAV file. Samples are interleaved.
class SoundFile {
public:
    /// Null unless it holds some mono or stereo sound.
    static std::unique_ptr<SoundFile> open(const std::string& path);
    /// A 16-bit WAV file; null when it cannot be made.
    static std::unique_ptr<SoundFile> create(const std::string& path, int sampleRate, int channelCount);
    SoundFile(SNDFILE* file, const SF_INFO& info) : file_(file, sf_close), info_(info) {}

    int sampleRate() const { return info_.samplerate; }
    int channelCount() const { return info_.channels; }
    Millis duration() const { return 1000.0ms * info_.frames / info_.samplerate; }

    /// Adds the next frames to `samples`, and returns how many there were.
    int read(int frameCount, std::vector<std::int16_t>& samples);
    std::vector<std::int16_t> readAll();
    void rewind();
    void write(std::span<const float> samples);

private:
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file_;
    SF_INFO info_;
};

/// The bytes of a 16-bit sound file.
std::optional<std::string> encodeSound(std::span<const std::int16_t> samples, int sampleRate, int channelCount,
                                       SoundFormat format);

}  // namespace plimble
