#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Playback.h"
#include "engine/audio/Sound.h"
#include "engine/motion/Owner.h"
#include "media/sound/BackgroundMusic.h"
#include "media/sound/SoundTable.h"
#include "media/sound/Speaker.h"

namespace plimble {

class App;
class Audio;

struct SoundOptions {
    /// Tries this channel and the next three first, and lets the sound overlap itself.
    int startChannel = kNoChannel;
    int loops = 0;                 ///< Repeats after the first time, or `kForever`.
    std::optional<double> volume;  ///< `SFXVolume` unless given.
};

struct SoundFileOptions {
    std::optional<Millis> fadeAfter;
    std::optional<BaseFolder> base;  ///< Where the folder lies; in "res/sound/" unless given.
    std::optional<double> volume;    ///< `SFXVolume` unless given.
};

struct PlayedSound {
    Sound sound;  ///< Null when nothing was played.
    int channel = kNoChannel;
};

/// Plays all that the app sounds, at the volumes of `AppState`. The app owns it.
///
///     music.playEventSound("pop");
///     music.playEventSound("bite", {.startChannel = Music::treasureStartChannel});
///     music.speak(scene, {"FindThe", SpokenLine::file("colors", "red")});
///
/// A sound outlives the owner that it is started through; its `onComplete` does not. That runs when the sound ends or
/// is stopped, and never when nothing was played, as at volume 0: to wait for a voice, use `speak`.
class Music {
public:
    /// The first of the four channels for item sounds.
    static constexpr int treasureStartChannel = 5;

    explicit Music(App& app);

    /// Once the settings are loaded.
    void init();
    /// Keeps the music silent for as long as another app is found playing.
    void checkExtBGMusic();

    void playGameBackground() { background_.play(MusicMode::Game); }
    void playMenuBackground() { playGameBackground(); }
    void playRoomBackground() { background_.play(MusicMode::Room); }
    void playPracticeBackground() { background_.play(MusicMode::Practice); }
    /// The mode stays, for `resumeMusic`.
    void stopGameBackground() { background_.stop(); }
    void muteMusic() { stopGameBackground(); }
    void resumeMusic() { background_.resume(); }
    /// Of the music channels.
    void setVolumes(double volume) { background_.setVolume(volume); }

    /// Returns the channel chosen, even when nothing plays there; `kNoChannel` while the same id is still playing.
    int playEventSound(std::string_view id, const SoundOptions& options = {});
    int playEventSound(Owner& owner, std::string_view id, const SoundOptions& options, Callback onComplete);
    /// The delay is the manager's own, so the sound comes even after a change of scene.
    void playEventSoundWithDelay(std::string_view id, Millis delay);
    void playEventSoundWithDelayAndFade(std::string_view id, Millis delay, Millis fadeAfter, Millis fadeTime);

    /// Plays a file without keeping it. A name without a dot is an MP3.
    PlayedSound playEventSoundOnce(std::string_view name, std::string_view folder,
                                   const SoundFileOptions& options = {});
    PlayedSound playEventSoundOnce(Owner& owner, std::string_view name, std::string_view folder,
                                   const SoundFileOptions& options, Callback onComplete);
    /// Plays an MP3 from the current pack's base folder on the item channels, and keeps it as the sound id `name`.
    int playItemEventSound(std::string_view name, std::string_view folder, SoundOptions options = {});
    int playItemEventSound(Owner& owner, std::string_view name, std::string_view folder, SoundOptions options,
                           Callback onComplete);

    /// Says the lines one after another at `VoiceVolume`, and nothing while `voiceOver` is off. It takes over from a
    /// chain that is under way, and says no further line once `owner` has gone. `onDone` runs in a later frame however
    /// the chain ends, also when nothing was said, so a sequence can wait for it.
    Task speak(Owner& owner, std::vector<SpokenLine> lines, Callback onDone = {});

    /// The praise voice `index`, from 1, or else the next in turn. Praise and encouragement wait for a chain that is
    /// being said, and a new chain waits for them.
    void playSuccessEventSound(std::optional<int> index = {}, std::optional<Millis> delay = {});
    void playFailureEventSound();

    /// A fade stops the sound, and leaves the channel's volume for the next.
    void fadeEventSound(int channel, Millis time);
    void fadeSound(int channel) { fadeEventSound(channel, kFadeTime); }
    void pauseSound(int channel);
    /// Plays `sound` there when nothing was paused.
    void resumeSound(int channel, const Sound& sound);

    /// Whether the id names a sound. Playing one that does not is reported as missing.
    bool hasSound(std::string_view id) const { return table_.has(id); }
    bool isPlaying(std::string_view id) const;
    /// Null until the sound has been played.
    Sound getSoundHandleById(std::string_view id) const { return table_.loaded(id); }

private:
    static constexpr Millis kFadeTime = 500ms;

    /// Counts from 1 to `size`, and round again.
    struct Rotation {
        int size = 0;
        int next = 1;
        int take() { return std::exchange(next, next < size ? next + 1 : 1); }
    };

    int chooseChannel(int startChannel) const;
    PlayedSound start(Owner& owner, const Sound& sound, const PlayOptions& options, double volume, Callback onComplete);
    void fadeLater(int channel, Millis delay, Millis time);

    App& app_;
    Audio& audio_;
    Owner owner_;
    Rotation praise_;
    Rotation encouragement_;
    SoundTable table_;
    BackgroundMusic background_;
    Speaker speaker_;
    std::map<std::string, PlayedSound, std::less<>> lastStarted_;  ///< By sound id.
    std::map<int, Task> pendingFades_;                             ///< By channel.
};

}  // namespace plimble
