/*
 * Runs one sound on the engine's clock. `start` builds the playback, `advance` adds a frame's step
 * to the time of the sound and of its fade and tells how it stands, and `release` empties the
 * channel. `advance` frees nothing itself, so after RanOut or FadedOut the channel stays taken
 * until `release`. The voice, when there is one, follows with its gain, pausing and feeding.
 */
#include "engine/audio/Channel.h"

#include <algorithm>
#include <utility>

#include "engine/motion/Scheduler.h"

namespace plimble {

bool Channel::Fade::isOver() const { return hasReached(elapsed, time); }

bool Channel::Playback::hasRunOut() const {
    if (options.timeLimit && hasReached(elapsed, *options.timeLimit)) return true;
    // `loops` counts repeats after the first time, so a 1000 ms sound with 2 loops is due to end
    // at 3000 ms.
    if (options.loops == kForever || !hasReached(elapsed, sound->duration * (options.loops + 1))) return false;
    return !voice || !voice->isStillAudible();
}

void Channel::start(Sound sound, const PlayOptions& options, OnSoundEnd onEnd, Mixer* mixer) {
    playback_.reset(new Playback{sound, options, std::move(onEnd), {.from = 0, .to = 1, .time = options.fadeIn}});
    if (mixer) playback_->voice = std::make_unique<Voice>(*mixer, std::move(sound), options.loops, gain());
}

OnSoundEnd Channel::release() {
    // The channel is already empty when the caller gets the completion.
    const auto playback = std::exchange(playback_, nullptr);
    return playback ? std::move(playback->onEnd) : nullptr;
}

Channel::Progress Channel::advance(Millis step) {
    if (!isPlaying()) return Progress::Going;
    Playback& playback = *playback_;
    // Asked before the step is added, so that the step which finishes a fade still sets its final
    // gain.
    const bool fading = !playback.fade.isOver();
    playback.elapsed += step;
    playback.fade.elapsed += step;
    if (playback.voice) {
        if (fading) playback.voice->setGain(gain());
        playback.voice->update();
    }
    if (playback.fade.to == 0 && playback.fade.isOver()) return Progress::FadedOut;
    return playback.hasRunOut() ? Progress::RanOut : Progress::Going;
}

Millis Channel::steadyFor() const {
    // Well within what a stream has decoded ahead.
    constexpr Millis kFeedingTime = 200ms;
    if (!isPlaying()) return Millis::max();
    const Playback& playback = *playback_;
    if (!playback.fade.isOver()) return {};
    Millis steady = Millis::max();
    if (playback.options.timeLimit) steady = *playback.options.timeLimit - playback.elapsed;
    if (playback.options.loops != kForever) {
        steady = std::min(steady, playback.sound->duration * (playback.options.loops + 1) - playback.elapsed);
    }
    if (playback.voice && playback.voice->isStream()) steady = std::min(steady, kFeedingTime);
    return std::max(steady, Millis{});
}

void Channel::fadeOut(Millis time) {
    // Starting from the present level avoids a jump: halfway through a fade-in it goes from 0.5 to
    // 0.
    if (playback_) playback_->fade = {.from = playback_->fade.level(), .to = 0, .time = time};
}

void Channel::setPaused(bool paused) {
    if (!playback_ || playback_->paused == paused) return;
    playback_->paused = paused;
    if (playback_->voice) playback_->voice->setPaused(paused);
}

void Channel::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (playback_ && playback_->voice) playback_->voice->setGain(gain());
}

}  // namespace plimble
