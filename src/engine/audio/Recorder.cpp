/*
 * Gathers microphone samples in memory frame by frame, and encodes and stores them only at `stop`.
 * The open microphone is itself the mark of a running recording, so a second `start` changes
 * nothing and a second `stop` returns false.
 */
#include "engine/audio/Recorder.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SoundFile.h"
#include "engine/motion/Clock.h"
#include "engine/storage/Storage.h"

namespace plimble {

Recorder::Recorder(Engine& engine, File file) : listening_(engine), file_(std::move(file)) {}

Recorder::~Recorder() { stop(); }

bool Recorder::start() {
    if (recording()) return true;
    microphone_ = listening_.engine().audio().openMicrophone();
    if (!microphone_) return false;
    listening_.eachFrame([this] { microphone_->read(listening_.engine().clock().frameTime(), samples_); });
    return true;
}

bool Recorder::stop() {
    if (!recording()) return false;
    // The frame callback uses `microphone_`, so it has to go before that is emptied.
    listening_.cancelAll();
    const auto microphone = std::exchange(microphone_, nullptr);
    auto samples = std::exchange(samples_, {});
    // Fetches what the device captured since the last frame; zero time adds nothing from a decoded
    // sound.
    microphone->read(0ms, samples);
    if (samples.empty()) return false;

    const SoundFormat format = file_.extension() == ".wav" ? SoundFormat::Wav : SoundFormat::Aiff;
    const auto bytes = encodeSound(samples, microphone->sampleRate(), microphone->channelCount(), format);
    return bytes && listening_.engine().storage().write(file_, *bytes);
}

}  // namespace plimble
