#include "engine/audio/Mixer.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/Audio.h"

namespace plimble {
namespace {

/// Looking for a sound card that is not there fills the terminal with ALSA's complaints, and is no error of ours.
ALCdevice* openDefaultDeviceQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::openSpeakers() {
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    return open(openDefaultDeviceQuietly(), attributes, true);
}

std::unique_ptr<Mixer> Mixer::openLoopback() {
    // clang-format off
    const ALCint attributes[] = {ALC_FREQUENCY, Audio::kMixRate,
                                 ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    // clang-format on
    return open(alcLoopbackOpenDeviceSOFT(nullptr), attributes, false);
}

std::unique_ptr<Mixer> Mixer::open(ALCdevice* device, const ALCint* attributes, bool live) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::unique_ptr<Mixer>(new Mixer(device, context, live));
    alcCloseDevice(device);
    return nullptr;
}

Mixer::~Mixer() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Mixer::select() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void Mixer::setPaused(bool paused) {
    if (live_) paused ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_);
}

std::span<const float> Mixer::render(Millis time) {
    framesOwed_ += time / 1s * Audio::kMixRate;
    const long frames = std::lround(framesOwed_);
    framesOwed_ -= static_cast<double>(frames);
    rendered_.resize(frames * 2);
    alcRenderSamplesSOFT(device_, rendered_.data(), static_cast<ALCsizei>(frames));
    return rendered_;
}

}  // namespace plimble
