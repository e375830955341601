#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Sound.h"

namespace plimble {

/// A microphone, which is on for as long as this lives.
class Microphone {
public:
    /// The computer's own; null when it has none.
    static std::unique_ptr<Microphone> open();
    /// One that hears a decoded sound, and then silence, on the engine's clock.
    static std::unique_ptr<Microphone> hearing(Sound sound);
    virtual ~Microphone() = default;

    virtual int sampleRate() const = 0;
    virtual int channelCount() const = 0;
    /// Adds what was heard since the last call, which was `step` ago.
    virtual void read(Millis step, std::vector<std::int16_t>& samples) = 0;
};

}  // namespace plimble
