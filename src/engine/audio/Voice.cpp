/*
 * Drives one OpenAL source, fed either by a single buffer with the whole sound or by chunks
 * decoded as it plays. The constructor takes the second way when the sound carries no samples and
 * its file opens, then queues, sets the gain and plays. From there `update` refills the chunks
 * that have been played. Repeats of a whole sound are settled when it is queued, while a stream
 * counts them down as it rewinds.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundFile.h"

namespace plimble {
namespace {

// A stream is decoded a second or so ahead, which rides out the building of a heavy scene.
constexpr int kChunkFrames = 8192;
// At 44100 Hz, 6 chunks of 8192 frames last about 1.1 seconds.
constexpr int kChunkCount = 6;

}  // namespace

Voice::Voice(Mixer& mixer, Sound sound, int loops, double gain)
    : mixer_(mixer), sound_(std::move(sound)), loopsLeft_(loops) {
    if (sound_->samples.empty()) stream_ = SoundFile::open(sound_->absolutePath);
    buffers_.resize(stream_ ? kChunkCount : 1);
    mixer_.select();
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    if (stream_) {
        for (const ALuint buffer : buffers_) queueNextChunk(buffer);
    } else {
        queueWhole();
    }
    // Set before playing, so that a fade-in does not begin with a burst at full gain.
    setGain(gain);
    mixer_.play(source_);
}

Voice::~Voice() { mixer_.retire(source_, std::move(buffers_)); }

void Voice::setGain(double gain) {
    mixer_.select();
    alSourcef(source_, AL_GAIN, static_cast<float>(gain));
}

void Voice::setPaused(bool paused) {
    // Playing a source that has run out would start it again.
    if (property(AL_SOURCE_STATE) == AL_STOPPED) return;
    paused ? alSourcePause(source_) : alSourcePlay(source_);
}

void Voice::update() {
    if (!stream_) return;
    // A source that has played its whole queue stops, and does not go on by itself when more is
    // queued. It is started again only if something was added, so a finished stream stays stopped.
    const bool starved = property(AL_SOURCE_STATE) == AL_STOPPED;
    bool fed = false;
    for (int spent = property(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        fed |= queueNextChunk(buffer);
    }
    if (starved && fed) alSourcePlay(source_);
}

// A loopback device gives false, which leaves the end of the sound to the channel's clock alone.
bool Voice::isStillAudible() const { return mixer_.isLive() && property(AL_SOURCE_STATE) == AL_PLAYING; }

void Voice::queueWhole() {
    fill(buffers_.front(), sound_->samples);
    const bool endless = loopsLeft_ == kForever;
    alSourcei(source_, AL_LOOPING, endless);
    // One buffer may stand in the queue several times: 2 loops queue it three times. An endless
    // sound is queued once and repeated by the source.
    for (int pass = 0; pass <= (endless ? 0 : loopsLeft_); ++pass) alSourceQueueBuffers(source_, 1, buffers_.data());
}

bool Voice::queueNextChunk(ALuint buffer) {
    std::vector<std::int16_t> samples;
    int frames = stream_->read(kChunkFrames, samples);
    // Fills the chunk across the seam, so a short sound repeats without a gap: 3000 frames with 1
    // loop give one chunk of 6000.
    while (frames < kChunkFrames && loopsLeft_ != 0) {
        if (loopsLeft_ != kForever) --loopsLeft_;
        stream_->rewind();
        const int more = stream_->read(kChunkFrames - frames, samples);
        // Nothing read even from the beginning would otherwise keep an endless loop turning here.
        if (more == 0) break;
        frames += more;
    }
    if (frames == 0) return false;
    fill(buffer, samples);
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

void Voice::fill(ALuint buffer, std::span<const std::int16_t> samples) const {
    // OpenAL would place a mono sound in space, and so make it quieter than the stereo ones.
    std::vector<std::int16_t> doubled;
    if (sound_->channelCount == 1) {
        doubled.resize(samples.size() * 2);
        // Each sample goes to both sides: a, b becomes a, a, b, b.
        for (std::size_t i = 0; i < doubled.size(); ++i) doubled[i] = samples[i / 2];
        samples = doubled;
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 sound_->sampleRate);
}

int Voice::property(int name) const {
    mixer_.select();
    ALint value = 0;
    alGetSourcei(source_, name, &value);
    return value;
}

}  // namespace plimble
