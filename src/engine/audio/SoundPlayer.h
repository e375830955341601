#pragma once

#include "engine/audio/Sound.h"
#include "engine/motion/Owner.h"

namespace plimble {

/// Plays a file at full volume, apart from the channels. One file plays at a time, whichever player started it, and
/// it stops when that player goes.
class SoundPlayer {
public:
    explicit SoundPlayer(Engine& engine) : owner_(engine) {}
    ~SoundPlayer() { stop(); }

    /// From its beginning. `onFinished` runs only when it ends by itself. False when the file does not load.
    bool play(const File& file, Callback onFinished = {});
    void pause();
    void resume();
    void stop();

    /// Playing or paused.
    bool active() const;
    bool playing() const;

private:
    Owner owner_;
    Sound sound_;
};

}  // namespace plimble
