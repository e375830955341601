#pragma once

#include <memory>

#include "engine/audio/Playback.h"
#include "engine/audio/Sound.h"
#include "engine/audio/Voice.h"

namespace plimble {

/// One of `Audio`'s channels. It keeps the time of its sound itself, so it behaves alike with a mixer and without.
class Channel {
public:
    enum class Progress { Going, RanOut, FadedOut };

    /// Silent without a `mixer`.
    void start(Sound sound, const PlayOptions& options, OnSoundEnd onEnd, Mixer* mixer);
    /// Frees the channel, and hands back the completion for the caller to run.
    OnSoundEnd release();
    Progress advance(Millis step);
    /// How long its frames would change nothing: until the sound may end, a stream needs feeding or, while it fades,
    /// not at all.
    Millis steadyFor() const;

    void fadeOut(Millis time);
    void setPaused(bool paused);
    void setVolume(double volume);

    Sound sound() const { return playback_ ? playback_->sound : nullptr; }
    bool isPlaying() const { return playback_ && !playback_->paused; }
    double volume() const { return volume_; }

private:
    /// A straight line between two shares of the channel's volume.
    struct Fade {
        double from = 1;
        double to = 1;
        Millis time{};
        Millis elapsed{};

        bool isOver() const;
        double level() const { return isOver() ? to : from + (to - from) * (elapsed / time); }
    };

    struct Playback {
        Sound sound;
        PlayOptions options;
        OnSoundEnd onEnd;
        Fade fade;
        Millis elapsed{};
        bool paused = false;
        std::unique_ptr<Voice> voice;

        bool hasRunOut() const;
    };

    double gain() const { return volume_ * playback_->fade.level(); }

    double volume_ = 1;
    std::unique_ptr<Playback> playback_;
};

}  // namespace plimble
