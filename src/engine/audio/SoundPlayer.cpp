/*
 * Plays one streamed file on a channel that every player uses. A player acts on the channel only
 * while its own sound is there, so one whose sound has given way to a different one leaves that
 * alone.
 */
#include "engine/audio/SoundPlayer.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"

namespace plimble {

bool SoundPlayer::play(const File& file, Callback onFinished) {
    Audio& audio = owner_.engine().audio();
    stop();
    sound_ = audio.loadStream(file);
    if (!sound_) return false;
    // Clears a sound that `stop` left because it was another player's; a failed load returns
    // earlier and does not disturb it.
    audio.stop(Audio::kPlayerChannel);
    audio.play(owner_, sound_, {.channel = Audio::kPlayerChannel}, [onFinished = std::move(onFinished)](SoundEnd end) {
        if (end.completed && onFinished) onFinished();
    });
    return true;
}

void SoundPlayer::pause() {
    if (active()) owner_.engine().audio().pause(Audio::kPlayerChannel);
}

void SoundPlayer::resume() {
    if (active()) owner_.engine().audio().resume(Audio::kPlayerChannel);
}

void SoundPlayer::stop() {
    if (active()) owner_.engine().audio().stop(Audio::kPlayerChannel);
}

bool SoundPlayer::active() const { return sound_ && owner_.engine().audio().soundOn(Audio::kPlayerChannel) == sound_; }

bool SoundPlayer::playing() const { return active() && owner_.engine().audio().isPlaying(Audio::kPlayerChannel); }

}  // namespace plimble
