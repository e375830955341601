#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Sound.h"

namespace plimble {

class Mixer;
class SoundFile;

/// One sound in the mixer, from when it is made until it is destroyed.
class Voice {
public:
    Voice(Mixer& mixer, Sound sound, int loops, double gain);
    /// Fades out, so as not to click.
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void setGain(double gain);
    void setPaused(bool paused);
    /// Keeps a stream fed. Called every frame while it is not paused.
    void update();
    /// Whether it plays on a real device, which may be a little behind the engine's clock.
    bool isStillAudible() const;
    /// Decoded as it plays, and so fed a little ahead.
    bool isStream() const { return stream_ != nullptr; }

private:
    void queueWhole();
    bool queueNextChunk(unsigned buffer);
    void fill(unsigned buffer, std::span<const std::int16_t> samples) const;
    int property(int name) const;

    Mixer& mixer_;
    Sound sound_;
    int loopsLeft_;
    std::unique_ptr<SoundFile> stream_;
    unsigned source_ = 0;
    std::vector<unsigned> buffers_;
};

}  // namespace plimble
