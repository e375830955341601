/*
 * Turns a request for a sound into a file, a channel and a volume, and hands them to the audio
 * engine. Sounds with an id go through the table and are noted in `lastStarted_`, which keeps an
 * id from overlapping itself by accident; one-off files leave no such note. Both ways end in
 * `start`, which drops a fade still waiting for the channel. Delays and fades run on the manager's
 * own `owner_`, while spoken lines, praise and encouragement go to `speaker_`.
 */
#include "media/Music.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/consts/Names.h"
#include "app/language/I10l.h"
#include "app/packs/PackManager.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"

namespace plimble {
namespace {

constexpr int kItemChannelCount = 4;

// The count becomes the length of a voice rotation, so it is taken from the default language
// whatever language is in use.
int countOf(App& app, std::string_view list) {
    return static_cast<int>(app.i10l().getList(list, I10l::defaultLanguage).size());
}

File fileNamed(std::string_view name, std::string_view folder, std::optional<BaseFolder> base) {
    File file = (base ? File{*base} : File::resource(consts::soundDir)) / folder / name;
    // A dot anywhere in the name counts as an extension: "pop.wav" stays as it is, and so would
    // "take2.1".
    if (name.find('.') == name.npos) file.path += consts::audioExt;
    return file;
}

}  // namespace

Music& App::music() { return module<Music>(); }

// Members are initialised in the order in which the header declares them. `praise_` and
// `encouragement_` must stay ahead of `table_`, which takes its sizes from them.
Music::Music(App& app)
    : app_(app),
      audio_(app.engine().audio()),
      owner_(app.engine()),
      praise_{countOf(app, "salutations")},
      encouragement_{countOf(app, "encouragements")},
      table_(app.engine(), praise_.size, encouragement_.size),
      background_(app),
      speaker_(app) {}

void Music::init() {
    checkExtBGMusic();
    setVolumes(app_.state().MusicVolume);
    // 5 + 4 - 1 = 8, the last of the item channels.
    audio_.reserveChannels(treasureStartChannel + kItemChannelCount - 1);
    praise_.next = encouragement_.next = 1;
}

void Music::checkExtBGMusic() {
    // Decided afresh at each call, so a later call lifts the suppression once the other app is
    // quiet.
    background_.setSuppressed(app_.consts().isApple && app_.engine().device().otherAudioPlaying());
}

int Music::playEventSound(std::string_view id, const SoundOptions& options) {
    return playEventSound(owner_, id, options, {});
}

int Music::playEventSound(Owner& owner, std::string_view id, const SoundOptions& options, Callback onComplete) {
    // Only a request without a start channel is refused here; one that names a channel may overlap
    // itself.
    if (options.startChannel == kNoChannel && isPlaying(id)) return kNoChannel;
    const int channel = chooseChannel(options.startChannel);
    const double volume = options.volume.value_or(app_.state().SFXVolume);
    // At volume 0 nothing is loaded or noted and `onComplete` is dropped uncalled, yet the channel
    // is still returned.
    if (volume > 0 && channel != kNoChannel) {
        lastStarted_[std::string{id}] =
            start(owner, table_.load(id), {.channel = channel, .loops = options.loops}, volume, std::move(onComplete));
    }
    return channel;
}

void Music::playEventSoundWithDelay(std::string_view id, Millis delay) {
    // The id is copied into a string, because the text behind the view may be gone when the delay
    // ends.
    owner_.after(delay, [this, id = std::string{id}] { playEventSound(id); });
}

void Music::playEventSoundWithDelayAndFade(std::string_view id, Millis delay, Millis fadeAfter, Millis fadeTime) {
    owner_.after(delay, [this, id = std::string{id}, fadeAfter, fadeTime] {
        // The fade is counted from the start of the sound, not from the call: a delay of 1 s and a
        // `fadeAfter` of 2 s make it begin after 3 s.
        fadeLater(playEventSound(id), fadeAfter, fadeTime);
    });
}

PlayedSound Music::playEventSoundOnce(std::string_view name, std::string_view folder, const SoundFileOptions& options) {
    return playEventSoundOnce(owner_, name, folder, options, {});
}

PlayedSound Music::playEventSoundOnce(Owner& owner, std::string_view name, std::string_view folder,
                                      const SoundFileOptions& options, Callback onComplete) {
    const double volume = options.volume.value_or(app_.state().SFXVolume);
    // Tested before loading, so a silent request reads no file.
    if (volume <= 0) return {};
    const Sound sound = table_.loadFile(fileNamed(name, folder, options.base));
    const PlayedSound played =
        start(owner, sound, {.channel = audio_.findFreeChannel()}, volume, std::move(onComplete));
    if (options.fadeAfter) fadeLater(played.channel, *options.fadeAfter, kFadeTime);
    return played;
}

int Music::playItemEventSound(std::string_view name, std::string_view folder, SoundOptions options) {
    return playItemEventSound(owner_, name, folder, options, {});
}

int Music::playItemEventSound(Owner& owner, std::string_view name, std::string_view folder, SoundOptions options,
                              Callback onComplete) {
    const BaseFolder base = app_.packManager().GetCurrentPackBaseDirectory();
    // The entry is renewed before each play, since the same name can mean another file once the
    // current pack has changed.
    table_.replace(name, File{base} / folder / (std::string{name} + consts::audioExt));
    // Replaces whatever start channel the caller gave, which also lets an item sound overlap
    // itself.
    options.startChannel = treasureStartChannel;
    return playEventSound(owner, name, options, std::move(onComplete));
}

Task Music::speak(Owner& owner, std::vector<SpokenLine> lines, Callback onDone) {
    return speaker_.speak(owner, std::move(lines), std::move(onDone));
}

void Music::playSuccessEventSound(std::optional<int> index, std::optional<Millis> delay) {
    // The number is taken now, not when the delay ends, so the turn moves on at the call. A given
    // index leaves the rotation where it was.
    const std::string id = "positiveFeedback" + std::to_string(index ? *index : praise_.take());
    if (!delay) return speaker_.remark(id, app_.state().VoiceVolume);
    owner_.after(*delay, [this, id] { speaker_.remark(id, app_.state().SFXVolume); });
}

void Music::playFailureEventSound() {
    speaker_.remark("negativeFeedback" + std::to_string(encouragement_.take()), app_.state().VoiceVolume);
}

void Music::fadeEventSound(int channel, Millis time) { audio_.fadeOut(channel, time); }

void Music::pauseSound(int channel) { audio_.pause(channel); }

void Music::resumeSound(int channel, const Sound& sound) {
    if (!audio_.resume(channel)) start(owner_, sound, {.channel = channel}, app_.state().SFXVolume, {});
}

bool Music::isPlaying(std::string_view id) const {
    const auto found = lastStarted_.find(id);
    if (found == lastStarted_.end()) return false;
    const auto& [sound, channel] = found->second;
    // The channel may have passed to another sound since, so the sound on it is compared too.
    return audio_.isPlaying(channel) && audio_.soundOn(channel) == sound;
}

int Music::chooseChannel(int startChannel) const {
    if (startChannel == kNoChannel) return audio_.findFreeChannel();
    for (int channel = startChannel; channel < startChannel + kItemChannelCount; ++channel) {
        if (!audio_.isActive(channel)) return channel;
    }
    // With all four item channels busy, an old device drops the sound, and others take any free
    // channel.
    return app_.consts().isOldDevice ? kNoChannel : audio_.findFreeChannel();
}

PlayedSound Music::start(Owner& owner, const Sound& sound, const PlayOptions& options, double volume,
                         Callback onComplete) {
    if (!sound || options.channel == kNoChannel) return {};
    pendingFades_[options.channel].cancel();  // it was meant for the sound before
    // Set before playing, so that the sound does not begin at the volume left by the one before.
    audio_.setVolume(options.channel, volume);
    const int channel = audio_.play(owner, sound, options, [onComplete = std::move(onComplete)](SoundEnd) {
        if (onComplete) onComplete();
    });
    return {sound, channel};
}

void Music::fadeLater(int channel, Millis delay, Millis time) {
    if (!audio_.isActive(channel)) return;
    // Storing the task by channel lets `start` cancel it when the channel is reused. It runs on
    // `owner_`, so it still comes after the sound's own owner has gone.
    pendingFades_[channel] = owner_.after(delay, [this, channel, time] { fadeEventSound(channel, time); });
}

}  // namespace plimble
