/*
 * Runs sounds on a fixed row of channels, a frame at a time. Playing puts a sound on a channel,
 * advance() moves the channels on, and a sound that ends or is stopped goes through finish(),
 * which queues its callback for advance() to dispatch. Alongside, the time since anything last
 * played decides whether the sound device is held, and steadyFor() tells the engine how long
 * frames may wait.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/EngineOptions.h"
#include "engine/audio/Channel.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundFile.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

/// What was mixed last has had time to be heard.
constexpr Millis kQuietBeforeRest = 1s;

// Null is an ordinary result when headless without mixSound. The channels still advance by the
// frame's step, so sounds end on time unheard.
std::unique_ptr<Mixer> openMixer(const EngineOptions& options) {
    if (!options.headless) return Mixer::openSpeakers();
    return options.mixSound ? Mixer::openLoopback() : nullptr;
}

// Null when the file cannot be opened. Without `decode` the samples stay empty, and only the path,
// format and duration are kept.
Sound readSound(const File& name, const std::string& path, bool decode) {
    const auto file = SoundFile::open(path);
    if (!file) return nullptr;
    SoundData sound{name, path, file->sampleRate(), file->channelCount(), file->duration()};
    if (decode) sound.samples = file->readAll();
    return std::make_shared<SoundData>(std::move(sound));
}

}  // namespace

// The vector starts as 33 null pointers, which the loop fills; other code relies on none being
// null.
Audio::Audio(Engine& engine, const EngineOptions& options)
    : engine_(engine), headless_(options.headless), mixer_(openMixer(options)), channels_(kPlayerChannel) {
    for (auto& channel : channels_) channel = std::make_unique<Channel>();
}

// Defined here because the unique pointers need the complete Channel and Mixer types to delete
// them.
Audio::~Audio() = default;

Sound Audio::load(const File& file) const {
    return readSound(file, engine_.storage().absolutePath(file), mixer_ != nullptr);
}

Sound Audio::loadStream(const File& file) const { return readSound(file, engine_.storage().absolutePath(file), false); }

int Audio::play(const Sound& sound, const PlayOptions& options) { return start(sound, options, {}); }

int Audio::play(Owner& owner, const Sound& sound, const PlayOptions& options, OnSoundEnd onEnd) {
    // An empty callback is passed on as null, so that finish() finds nothing to queue.
    return start(sound, options, onEnd ? OnSoundEnd{owner.guard(std::move(onEnd))} : nullptr);
}

int Audio::start(const Sound& sound, const PlayOptions& options, OnSoundEnd onEnd) {
    const int number = options.channel == kNoChannel ? findFreeChannel() : options.channel;
    Channel* channel = find(number);
    // Checked before the channel is touched: an active channel is refused, not taken over, and its
    // sound plays on.
    if (!sound || !channel || isActive(number)) return kNoChannel;
    channel->start(sound, options, std::move(onEnd), mixer_.get());
    wake();
    played.emit(sound->file, number, channel->volume());
    return number;
}

void Audio::stop(int channel) {
    if (find(channel)) finish(channel, false);
}

void Audio::stopAll() {
    // Stops at 32, so the sound on SoundPlayer's channel 33 carries on.
    for (int channel = 1; channel <= kChannelCount; ++channel) stop(channel);
}

void Audio::fadeOut(int channel, Millis time) {
    // A paused sound is stopped at once, without a fade.
    if (!isPlaying(channel)) return stop(channel);
    find(channel)->fadeOut(time);
}

void Audio::pause(int channel) {
    if (Channel* found = find(channel)) found->setPaused(true);
}

bool Audio::resume(int channel) {
    if (!isActive(channel) || isPlaying(channel)) return false;
    find(channel)->setPaused(false);
    wake();
    return true;
}

bool Audio::isPlaying(int channel) const { return find(channel) && find(channel)->isPlaying(); }

Sound Audio::soundOn(int channel) const { return find(channel) ? find(channel)->sound() : nullptr; }

double Audio::volume(int channel) const { return find(channel) ? find(channel)->volume() : 0; }

void Audio::setVolume(int channel, double volume) {
    if (Channel* found = find(channel)) found->setVolume(volume);
}

int Audio::findFreeChannel() const {
    // With four channels reserved the search begins at 5. With all 32 reserved it finds none.
    for (int channel = reserved_ + 1; channel <= kChannelCount; ++channel) {
        if (!isActive(channel)) return channel;
    }
    return kNoChannel;
}

std::unique_ptr<Microphone> Audio::openMicrophone() const {
    // A file set as input takes precedence over a real microphone, even when headless.
    if (microphoneInput_) return Microphone::hearing(microphoneInput_);
    return headless_ ? nullptr : Microphone::open();
}

bool Audio::setMicrophoneInput(const std::string& absolutePath) {
    const Sound sound = readSound({}, absolutePath, true);
    // A file that cannot be read leaves the earlier input in place.
    if (sound) microphoneInput_ = sound;
    return sound != nullptr;
}

void Audio::advance(Millis step) {
    // Rendered before the channels move on, so a sound that ends in this step is still there to be
    // mixed.
    if (mixer_ && !mixer_->isLive()) mixed.emit(mixer_->render(step));
    for (int number = 1; number <= kPlayerChannel; ++number) {
        const Channel::Progress progress = find(number)->advance(step);
        // Only a sound that ran out reports completion; any other ending reports false.
        if (progress != Channel::Progress::Going) finish(number, progress == Channel::Progress::RanOut);
    }
    if (mixer_) mixer_->collect();
    // Only now, so that a sound started by one of them has the whole of the next frame.
    for (const Callback& completion : std::exchange(completions_, {})) engine_.dispatch(completion);

    // Looked at after the callbacks, so a sound that one of them started keeps the device awake.
    // With steps of 16 ms, the 63rd quiet frame in a row reaches 1008 ms and lets it rest.
    const bool quiet = std::ranges::none_of(channels_, [](const auto& channel) { return channel->isPlaying(); });
    quietFor_ = quiet ? quietFor_ + step : Millis{};
    holdDevice();
}

Millis Audio::steadyFor() const {
    // What a mixer that is not live renders is wanted every frame.
    if ((mixer_ && !mixer_->isLive()) || !completions_.empty()) return {};
    // After 300 ms of quiet, 700 ms remain until the device is to be paused, and a frame must run
    // then to do it.
    Millis steady = !mixer_ || resting_ ? Millis::max() : kQuietBeforeRest - quietFor_;
    for (const auto& channel : channels_) steady = std::min(steady, channel->steadyFor());
    return std::max(steady, Millis{});
}

void Audio::setSuspended(bool suspended) {
    suspended_ = suspended;
    holdDevice();
}

void Audio::wake() {
    quietFor_ = {};
    holdDevice();
}

void Audio::holdDevice() {
    // Suspension wins over wake(): a sound started meanwhile resets the quiet time but leaves the
    // device held. The mixer is told only when the answer changes.
    const bool rest = suspended_ || quietFor_ >= kQuietBeforeRest;
    if (mixer_ && rest != resting_) mixer_->setPaused(rest);
    resting_ = rest;
}

Channel* Audio::find(int channel) const {
    // Numbers count from 1 and positions from 0, so channel 33 is the last entry. Public calls
    // rely on the null for numbers out of range.
    return channel >= 1 && channel <= kPlayerChannel ? channels_[channel - 1].get() : nullptr;
}

void Audio::finish(int channel, bool completed) {
    // Needs a valid channel, which stop() and advance() make sure of. The callback is queued, not
    // run, so stopping a sound never calls its owner back in the middle of that call.
    if (OnSoundEnd onEnd = find(channel)->release()) {
        completions_.push_back([onEnd = std::move(onEnd), channel, completed] { onEnd({channel, completed}); });
    }
}

}  // namespace plimble
