#pragma once

#include <memory>
#include <span>
#include <string>

namespace plimble {

class SoundFile;

/// Writes what `Audio::mixed` delivers to a WAV file, which is complete once the writer is gone.
class WavWriter {
public:
    /// Throws when the file cannot be made.
    explicit WavWriter(const std::string& path);
    ~WavWriter();

    void append(std::span<const float> samples);

private:
    std::unique_ptr<SoundFile> file_;
};

}  // namespace plimble
