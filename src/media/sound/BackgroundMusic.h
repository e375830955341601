#pragma once

#include <array>
#include <cstddef>

#include "engine/motion/Owner.h"

namespace plimble {

class App;
class Audio;

/// The value of each is its channel.
enum class MusicMode { Menu = 1, Game, Room, Practice };

/// The playlists, of which one plays at a time. Part of `Music`.
class BackgroundMusic {
public:
    explicit BackgroundMusic(App& app);

    /// Starts the mode's next track, unless its music is already playing.
    void play(MusicMode mode);
    void resume() { play(mode_); }
    void stop();
    void setVolume(double volume);
    void setSuppressed(bool suppressed) { suppressed_ = suppressed; }

private:
    static constexpr int kChannelCount = 4;

    void playNextTrack();

    App& app_;
    Audio& audio_;
    Owner owner_;
    MusicMode mode_ = MusicMode::Game;
    std::array<std::size_t, kChannelCount> tracksStarted_{};
    bool suppressed_ = false;
};

}  // namespace plimble
