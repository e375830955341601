#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Playback.h"
#include "engine/audio/Sound.h"
#include "engine/motion/Signal.h"

namespace plimble {

class Channel;
class Microphone;
class Mixer;
struct EngineOptions;

/// Plays sounds on numbered channels, each of which keeps its volume. When headless, or without a sound device, sounds
/// take their time on the engine's clock. A channel number that does not exist is harmless.
class Audio {
public:
    static constexpr int kChannelCount = 32;
    /// One more, which is never chosen and belongs to `SoundPlayer`.
    static constexpr int kPlayerChannel = kChannelCount + 1;
    static constexpr int kMixRate = 44100;

    Audio(Engine& engine, const EngineOptions& options);
    ~Audio();

    /// Decodes the whole file, so that it starts at once. Reports nothing as missing: that is for the caller.
    Sound load(const File& file) const;
    /// For music: decoded as it plays, and rewound for every play.
    Sound loadStream(const File& file) const;

    /// Returns the channel; `kNoChannel` when there is no sound, or the channel is active, or none is free.
    int play(const Sound& sound, const PlayOptions& options = {});
    /// `onEnd` runs in the frame in which the sound ends, or the one after it is stopped; never when nothing was
    /// played. The sound itself outlives `owner`.
    int play(Owner& owner, const Sound& sound, const PlayOptions& options, OnSoundEnd onEnd);
    void stop(int channel);
    void stopAll();
    /// Fades the sound that is there now and then stops it. The channel's volume stays as it is.
    void fadeOut(int channel, Millis time);
    void pause(int channel);
    /// False when nothing was paused there.
    bool resume(int channel);

    /// Playing or paused.
    bool isActive(int channel) const { return soundOn(channel) != nullptr; }
    bool isPlaying(int channel) const;
    Sound soundOn(int channel) const;

    double volume(int channel) const;
    void setVolume(int channel, double volume);
    /// Keeps the channels from 1 to `count` for those who ask for them by number.
    void reserveChannels(int count) { reserved_ = count; }
    int findFreeChannel() const;

    /// Null when there is none. See `Recorder`.
    std::unique_ptr<Microphone> openMicrophone() const;
    /// From now on every recording hears this file, and then silence. False when it is no sound file.
    bool setMicrophoneInput(const std::string& absolutePath);

    void advance(Millis step);
    /// How long its frames would change nothing: the least of the channels', and until the device may rest.
    Millis steadyFor() const;
    /// Holds the sound device while the app is suspended and no frames run. It is held too, and its mixing thread
    /// sleeps, while nothing has played for a second.
    void setSuspended(bool suspended);

    /// A sound has started: its file, its channel and that channel's volume.
    Signal<const File&, int, double> played;
    /// With `EngineOptions::mixSound`, all that was heard in a frame: stereo at `kMixRate`, interleaved.
    Signal<std::span<const float>> mixed;

private:
    int start(const Sound& sound, const PlayOptions& options, OnSoundEnd onEnd);
    Channel* find(int channel) const;
    void finish(int channel, bool completed);
    /// Starts the device again at once, for a sound that has started.
    void wake();
    void holdDevice();

    Engine& engine_;
    bool headless_;
    int reserved_ = 0;
    Sound microphoneInput_;
    std::vector<Callback> completions_;
    std::unique_ptr<Mixer> mixer_;  ///< Null when nobody can hear.
    std::vector<std::unique_ptr<Channel>> channels_;
    bool suspended_ = false;
    bool resting_ = false;
    Millis quietFor_{};
};

}  // namespace plimble
