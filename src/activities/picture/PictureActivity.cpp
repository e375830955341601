/*
 * Gives the picture games their table top, a mount and the playback of a recording.
 * `voiceChannel_` names a channel only while the recording plays, which is how `stop()` knows
 * whether there is something to fade.
 */
#include "activities/picture/PictureActivity.h"

#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/storage/Storage.h"
#include "media/Music.h"
#include "toolkit/Furniture.h"

namespace plimble {

void PictureActivity::addTableTop() { utils::createBG(app(), view(), {.image = "woodBG"}); }

void PictureActivity::addMount(Size picture) {
    constexpr double kBorder = 12, kCorner = 20;
    constexpr Vec2 kShadow{0, 6};
    const Size size{picture.width + 2 * kBorder, picture.height + 2 * kBorder};
    const auto mount = view()->add().at(app().state().center);
    // A picture of 400 by 300 gets two rectangles of 424 by 324. The shadow is drawn first and 6
    // lower, so only its lower rim shows.
    mount->add<RoundedRect>(size, kCorner, Color::gray(0, 0.2)).at(kShadow);
    mount->add<RoundedRect>(size, kCorner);
    view()->insert(mount, 1);
}

bool PictureActivity::playLevelVoice() {
    const Character& child = app().character();
    const File recording = File::document(child.GetLevelName(app().consts().fileTypes.voice));
    if (!child.IsCustomLevel() || !engine().storage().isFile(recording)) return false;

    const SoundFileOptions options{.base = recording.base, .volume = app().state().VoiceVolume};
    // Without this `stop()` could fade another sound that has since been given the same channel.
    const auto onEnd = [this] { voiceChannel_ = kNoChannel; };
    voiceChannel_ = app().music().playEventSoundOnce(*this, recording.path, {}, options, onEnd).channel;
    return true;
}

void PictureActivity::stop() {
    if (voiceChannel_ != kNoChannel) app().music().fadeSound(voiceChannel_);
}

}  // namespace plimble
