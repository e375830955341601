/*
 * Supplies 16-bit samples through one `read`, either from the default capture device or from a
 * decoded sound. The device hands over whatever it has gathered and ignores the step, while the
 * decoded sound works out from the summed steps how much is due. Both append, leaving what the
 * vector already holds.
 */
#include "engine/audio/Microphone.h"

#include <cmath>

#include <AL/al.h>
#include <AL/alc.h>

namespace plimble {
namespace {

constexpr int kCaptureRate = 44100;
// Room for two seconds of sound between one `read` and the next.
constexpr int kCaptureBufferFrames = 2 * kCaptureRate;

class CaptureDevice final : public Microphone {
public:
    explicit CaptureDevice(ALCdevice* device) : device_(device, alcCaptureCloseDevice) { alcCaptureStart(device); }

    int sampleRate() const override { return kCaptureRate; }
    int channelCount() const override { return 1; }

    void read(Millis, std::vector<std::int16_t>& samples) override {
        ALCint count = 0;
        alcGetIntegerv(device_.get(), ALC_CAPTURE_SAMPLES, 1, &count);
        if (count <= 0) return;
        samples.resize(samples.size() + count);
        alcCaptureSamples(device_.get(), &samples[samples.size() - count], count);
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCaptureCloseDevice)> device_;
};

class FileInput final : public Microphone {
public:
    explicit FileInput(Sound sound) : sound_(std::move(sound)) {}

    int sampleRate() const override { return sound_->sampleRate; }
    int channelCount() const override { return sound_->channelCount; }

    void read(Millis step, std::vector<std::int16_t>& samples) override {
        elapsed_ += step;
        // Reckoned from the whole time and not from each step, so rounding errors do not add up:
        // at 44100 Hz, steps of 16 ms make 706 frames due, then 1411. Rounding comes before the
        // channels are multiplied in, which keeps frames whole.
        const std::size_t due = std::lround(elapsed_ / 1s * sampleRate()) * channelCount();
        for (; next_ < due; ++next_) samples.push_back(next_ < sound_->samples.size() ? sound_->samples[next_] : 0);
    }

private:
    Sound sound_;
    Millis elapsed_{};
    std::size_t next_ = 0;
};

}  // namespace

std::unique_ptr<Microphone> Microphone::open() {
    ALCdevice* device = alcCaptureOpenDevice(nullptr, kCaptureRate, AL_FORMAT_MONO16, kCaptureBufferFrames);
    return device ? std::make_unique<CaptureDevice>(device) : nullptr;
}

std::unique_ptr<Microphone> Microphone::hearing(Sound sound) { return std::make_unique<FileInput>(std::move(sound)); }

}  // namespace plimble
