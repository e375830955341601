#pragma once

#include <cstddef>
#include <vector>

namespace plimble::content {

/// The rate of the voice. Everything else is made at the same rate, so nothing is ever resampled.
constexpr int kSampleRate = 32000;

using Seconds = double;
using Decibels = double;

std::size_t frameAt(Seconds time);
float gainOf(Decibels level);

/// Audio being worked on: interleaved samples, full scale being 1.
struct Sound {
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return samples.size() / channels; }
    Seconds duration() const { return static_cast<Seconds>(frames()) / kSampleRate; }
};

/// The largest sample, whatever its sign.
float peak(const Sound& sound);

/// The root mean square of the stretches in which something is heard: pauses and tails do not count.
float loudness(const Sound& sound);

/// The part between two times, as far as the sound reaches.
Sound slice(const Sound& sound, Seconds from, Seconds to);

/// The sound without the near silence before and after it.
Sound trimmed(const Sound& sound);

/// The channels averaged into one.
Sound mono(const Sound& sound);

/// A mono sound played faster, and so higher.
Sound spedUp(const Sound& sound, double speed);

void amplify(Sound& sound, float gain);
void fade(Sound& sound, Seconds in, Seconds out);

/// Adds a layer with the same number of channels, lengthening the mix if need be.
void mixInto(Sound& mix, const Sound& layer, Seconds at);

/// Brings the sound to a loudness, rounding off the peaks that would then clip. Throws if it is silent.
void level(Sound& sound, Decibels target);

}  // namespace plimble::content
