#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/motion/Owner.h"
#include "engine/storage/File.h"

namespace plimble {

class Microphone;

/// Records the microphone into one file: WAV when its name ends in ".wav", else AIFF. The microphone is on only
/// between `start` and `stop`, and an earlier recording stays until a new one has been written.
class Recorder {
public:
    Recorder(Engine& engine, File file);
    /// Stops, and so finishes the file.
    ~Recorder();

    /// False when there is no microphone.
    bool start();
    /// True when a recording was written.
    bool stop();
    bool recording() const { return microphone_ != nullptr; }

private:
    Owner listening_;
    File file_;
    std::unique_ptr<Microphone> microphone_;
    std::vector<std::int16_t> samples_;
};

}  // namespace plimble
