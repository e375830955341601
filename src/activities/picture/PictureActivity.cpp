#include "activities/picture/PictureActivity.h"

#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/storage/Storage.h"
#include "media/Music.h"
#include "toolkit/Furniture.h"

namespace plimble {

void PictureActivity::addTableTop() { utils::createBG(app(), view(), {.image = "woodBG"}); }

bool PictureActivity::playLevelVoice() {
    const Character& child = app().character();
    const File recording = File::document(child.GetLevelName(app().consts().fileTypes.voice));
    if (!child.IsCustomLevel() || !engine().storage().isFile(recording)) return false;

    const SoundFileOptions options{.base = recording.base, .volume = app().state().VoiceVolume};
    const auto onEnd = [this] { voiceChannel_ = kNoChannel; };
    voiceChannel_ = app().music().playEventSoundOnce(*this, recording.path, {}, options, onEnd).channel;
    return true;
}

void PictureActivity::stop() {
    if (voiceChannel_ != kNoChannel) app().music().fadeSound(voiceChannel_);
}

}  // namespace plimble
