#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/audio/Audio.h"

namespace plimble {
namespace {

/// The fade of a retired source: what the mixer takes to ramp a change of gain on a loopback device, and long enough
/// past it on a real one.
constexpr int kFadeFrames = 64;
constexpr auto kLiveFadeTime = 50ms;

/// OpenAL Soft reads the size and number of a device's periods only from its configuration, once, at its first call;
/// a file named by the environment comes last and so has the final word. A user who names one keeps it.
class LowLatencySettings {
public:
    LowLatencySettings() {
        if (std::getenv(kVariable)) return;
        file_ = memfd_create("mixer-settings", MFD_CLOEXEC);
        if (file_ < 0) return;
        const std::string text =
            fmt::format("[general]\nperiod_size = {}\nperiods = {}\n", Mixer::kPeriodFrames, Mixer::kPeriods);
        if (write(file_, text.data(), text.size()) == static_cast<ssize_t>(text.size())) {
            setenv(kVariable, fmt::format("/proc/self/fd/{}", file_).c_str(), 1);
        }
    }
    /// The library has read it by then, and a program started later must not read some other file by that name.
    ~LowLatencySettings() {
        if (file_ < 0) return;
        unsetenv(kVariable);
        close(file_);
    }
    LowLatencySettings(const LowLatencySettings&) = delete;
    LowLatencySettings& operator=(const LowLatencySettings&) = delete;

private:
    static constexpr const char* kVariable = "ALSOFT_CONF";
    int file_ = -1;
};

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
    // Asked of the context as well, for a library that takes the period from there.
    const ALCint attributes[] = {
        ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_REFRESH, Audio::kMixRate / kPeriodFrames, 0};
    const LowLatencySettings settings;
    return open(openDefaultDeviceQuietly(), attributes, true);
}

std::unique_ptr<Mixer> Mixer::openLoopback() {
    // A loopback device mixes only when asked, whatever its period; the settings are for the real one that may follow.
    const LowLatencySettings settings;
    // clang-format off
    const ALCint attributes[] = {ALC_FREQUENCY, Audio::kMixRate,
                                 ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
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
    select();
    for (const Retired& retired : retired_) remove(retired);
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
    // The retired sources fade out over the first few frames, which is as long as the mixer takes to ramp a gain.
    const long fading = retired_.empty() ? 0 : std::min<long>(frames, kFadeFrames);
    if (fading > 0) {
        alcRenderSamplesSOFT(device_, rendered_.data(), static_cast<ALCsizei>(fading));
        for (const Retired& retired : std::exchange(retired_, {})) remove(retired);
        for (const unsigned source : std::exchange(held_, {})) {
            if (stateOf(source) == AL_INITIAL) alSourcePlay(source);
        }
    }
    alcRenderSamplesSOFT(device_, rendered_.data() + fading * 2, static_cast<ALCsizei>(frames - fading));
    return rendered_;
}

void Mixer::play(unsigned source) {
    select();
    if (live_ || retired_.empty()) return alSourcePlay(source);
    held_.push_back(source);
}

void Mixer::retire(unsigned source, std::vector<unsigned> buffers) {
    select();
    std::erase(held_, source);
    Retired retired{source, std::move(buffers), Time::now()};
    if (stateOf(source) != AL_PLAYING) return remove(retired);
    alSourcef(source, AL_GAIN, 0);
    retired_.push_back(std::move(retired));
}

void Mixer::collect() {
    if (!live_) return;
    select();
    const Time::time_point faded = Time::now() - kLiveFadeTime;
    std::erase_if(retired_, [&](const Retired& retired) {
        if (retired.since > faded) return false;
        remove(retired);
        return true;
    });
}

int Mixer::stateOf(unsigned source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

void Mixer::remove(const Retired& retired) const {
    alDeleteSources(1, &retired.source);
    alDeleteBuffers(static_cast<ALsizei>(retired.buffers.size()), retired.buffers.data());
}

}  // namespace plimble
