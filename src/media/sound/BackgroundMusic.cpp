/*
 * Plays the tracks of a mode one after another on that mode's channel. play stops what is running
 * and starts a track, and each track that completes starts the next through playNextTrack. The
 * counters in tracksStarted_ outlive a stop, so a mode goes on with its next track instead of its
 * first.
 */
#include "media/sound/BackgroundMusic.h"

#include <span>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Names.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace plimble {
namespace {

constexpr Millis kFadeIn = 500ms;
constexpr const char* kGamePlaylist[] = {
    "BouncyCastle", "KiteChaser",         "BouncyCastle2",      "Platform",       "Puzzled",
    "ThemeMaiko",   "WalkingOnTheSeaBed", "BouncyBouncy",       "SimpleTitle",    "FrostWaltz",
    "SkyeCuillin",  "AchaidhCheide",      "thatched_villagers", "AlphabetSounds",
};

int channelOf(MusicMode mode) { return static_cast<int>(mode); }

// Only Game has tracks. For another mode, play stops the current music and starts nothing.
std::span<const char* const> playlistOf(MusicMode mode) {
    if (mode == MusicMode::Game) return kGamePlaylist;
    return {};
}

}  // namespace

BackgroundMusic::BackgroundMusic(App& app) : app_(app), audio_(app.engine().audio()), owner_(app.engine()) {}

void BackgroundMusic::play(MusicMode mode) {
    // Returns before mode_ changes, so a later resume takes up the earlier mode.
    if (app_.state().MusicVolume <= 0 || suppressed_) return;
    if (mode == mode_ && audio_.isPlaying(channelOf(mode))) return;
    stop();
    mode_ = mode;
    playNextTrack();
}

void BackgroundMusic::stop() {
    owner_.cancelAll();
    audio_.stop(channelOf(MusicMode::Game));
    audio_.stop(channelOf(MusicMode::Practice));
}

void BackgroundMusic::setVolume(double volume) {
    for (int channel = 1; channel <= kChannelCount; ++channel) audio_.setVolume(channel, volume);
}

void BackgroundMusic::playNextTrack() {
    const auto playlist = playlistOf(mode_);
    if (playlist.empty()) return;
    const int channel = channelOf(mode_);
    // Channels count from 1, the array from 0. With 14 tracks the fifteenth start finds a count of
    // 14, and 14 % 14 leads back to the first.
    const std::string name = playlist[tracksStarted_[channel - 1]++ % playlist.size()];
    const File file = File::resource(consts::soundDir) / "music" / (name + consts::audioExt);
    const Sound track = audio_.loadStream(file);
    if (!track) return app_.engine().reportMissing(file.path);

    audio_.setVolume(channel, app_.state().MusicVolume);
    audio_.play(owner_, track, {.channel = channel, .fadeIn = kFadeIn}, [this](SoundEnd end) {
        // A track that was cut off must not start another.
        if (end.completed) playNextTrack();
    });
}

}  // namespace plimble
