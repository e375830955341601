/*
 * Says one line at a time with a single voice. speak hands a chain to a timer that calls
 * keepSpeaking each frame, and remark has a timer of its own that waits until the voice is free.
 * sound_ and channel_ tell whether the voice is busy, line_ whether it may be cut short, and
 * chain_ tells each timer whether its chain is still the current one.
 */
#include "media/sound/Speaker.h"

#include "app/App.h"
#include "app/AppState.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "media/Music.h"

namespace plimble {
namespace {

/// Just long enough not to click.
constexpr Millis kCutShortTime = 50ms;

}  // namespace

SpokenLine SpokenLine::file(std::string folder, std::string name, std::optional<BaseFolder> base) {
    SpokenLine line{std::move(name)};
    line.folder = std::move(folder);
    line.base = base;
    return line;
}

// With a closed owner onDone is not called. Otherwise the timer calls it, also for an empty list
// and for a chain that a newer one has replaced, unless the task is cancelled first.
Task Speaker::speak(Owner& owner, std::vector<SpokenLine> lines, Callback onDone) {
    if (owner.closed()) return {};
    const auto chain = std::make_shared<Lines>(lines.begin(), lines.end());
    takeOver(*chain);
    chain_ = chain;
    keepSpeaking(*chain);

    // Shared with the callback so that the callback can cancel its own task.
    const auto timer = std::make_shared<Task>();
    return *timer = owner.eachFrame([this, chain, timer, onDone = std::move(onDone)] {
        if (chain == chain_.lock() && keepSpeaking(*chain)) return;
        timer->cancel();
        if (onDone) onDone();
    });
}

void Speaker::remark(const std::string& id, double volume) {
    const auto sayIfFree = [this, id, volume] {
        if (isSpeaking()) return;
        waitingRemark_.cancel();
        say(id, volume);
        // With line_ empty, takeOver neither fades the remark nor takes it for a chain's first
        // line.
        line_.reset();
    };
    waitingRemark_.cancel();
    // A chain's timer is older, so in each frame the chain's next line has the first turn.
    waitingRemark_ = app_.eachFrame(sayIfFree);
    // Tried at once, but after the timer is set, so that a success cancels that timer and the
    // remark is not repeated.
    sayIfFree();
}

void Speaker::takeOver(Lines& lines) {
    waitingRemark_.cancel();
    if (!isSpeaking()) return;
    if (!lines.empty() && lines.front() == line_) return lines.pop_front();  // it is being said already
    // Emptying line_ also keeps a second chain from fading the same sound again.
    if (std::exchange(line_, std::nullopt)) app_.music().fadeEventSound(channel_, kCutShortTime);
}

bool Speaker::keepSpeaking(Lines& lines) {
    if (isSpeaking()) return true;
    if (lines.empty()) return false;
    // A sound id cannot start while it is playing elsewhere, so the chain waits for it.
    if (!lines.front().folder && app_.music().isPlaying(lines.front().name)) return true;
    // A line that cannot start drops the rest of the chain, and so does voiceOver being off. A
    // line that is already playing is not stopped here.
    if (!app_.state().voiceOver || !say(lines.front(), app_.state().VoiceVolume)) {
        lines.clear();
        return false;
    }
    lines.pop_front();
    return true;
}

bool Speaker::say(const SpokenLine& line, double volume) {
    const SoundFileOptions fromFile{.base = line.base, .volume = volume};
    channel_ = line.folder ? app_.music().playEventSoundOnce(line.name, *line.folder, fromFile).channel
                           : app_.music().playEventSound(line.name, {.volume = volume});
    sound_ = app_.engine().audio().soundOn(channel_);
    line_ = line;
    return isSpeaking();
}

// The channel may have passed to another sound, so it counts as busy only while it holds the one
// begun here.
bool Speaker::isSpeaking() const { return sound_ && app_.engine().audio().soundOn(channel_) == sound_; }

}  // namespace plimble
