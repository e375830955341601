#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <vector>

#include <AL/alc.h>

#include "engine/motion/Time.h"

namespace plimble {

/// An OpenAL device, in which every `Voice` sounds. A real one mixes in short periods, so that a note starts within a
/// few milliseconds of being played, and few enough of them that the mixer's waking is not most of its cost.
///
/// Nothing limits the mix: the music room, its keys and drums over a loop, peaks at 0.38 of full scale, and the
/// library's limiter, which weighs every sample, was a third of what mixing the menu music cost.
class Mixer {
public:
    /// Of a real device, in frames, and how many of them are mixed ahead.
    static constexpr int kPeriodFrames = 512;
    static constexpr int kPeriods = 2;

    /// Null when the computer has no sound device.
    static std::unique_ptr<Mixer> openSpeakers();
    /// Mixes only when told to `render`.
    static std::unique_ptr<Mixer> openLoopback();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Whether it runs by itself, in real time.
    bool isLive() const { return live_; }
    /// Sends the OpenAL calls that follow here, as a process may hold several engines.
    void select() const;
    void setPaused(bool paused);
    /// The next stretch of a loopback mix.
    std::span<const float> render(Millis time);

    /// Starts a source; on a loopback device, after the sources that are fading out, so that one sound does not talk
    /// over another that it takes the place of.
    void play(unsigned source);
    /// Takes over a source, with its buffers, that is to be heard no more. Cutting a sound off mid-wave would click, so
    /// the source is faded out over a moment of the mix first, and only then deleted.
    void retire(unsigned source, std::vector<unsigned> buffers);
    /// Deletes the retired sources of a real device that have fallen silent; a loopback device's go as it mixes.
    void collect();

private:
    using Time = std::chrono::steady_clock;
    struct Retired {
        unsigned source;
        std::vector<unsigned> buffers;
        Time::time_point since;
    };

    static std::unique_ptr<Mixer> open(ALCdevice* device, const ALCint* attributes, bool live);
    static int stateOf(unsigned source);
    void remove(const Retired& retired) const;
    Mixer(ALCdevice* device, ALCcontext* context, bool live) : device_(device), context_(context), live_(live) {}

    ALCdevice* device_;
    ALCcontext* context_;
    bool live_;
    double framesOwed_ = 0;
    std::vector<float> rendered_;
    std::vector<Retired> retired_;
    std::vector<unsigned> held_;  ///< Until the retired sources have faded.
};

}  // namespace plimble
