#pragma once

#include <memory>
#include <span>
#include <vector>

#include <AL/alc.h>

#include "engine/motion/Time.h"

namespace plimble {

/// An OpenAL device, in which every `Voice` sounds.
class Mixer {
public:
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

private:
    static std::unique_ptr<Mixer> open(ALCdevice* device, const ALCint* attributes, bool live);
    Mixer(ALCdevice* device, ALCcontext* context, bool live) : device_(device), context_(context), live_(live) {}

    ALCdevice* device_;
    ALCcontext* context_;
    bool live_;
    double framesOwed_ = 0;
    std::vector<float> rendered_;
};

}  // namespace plimble
