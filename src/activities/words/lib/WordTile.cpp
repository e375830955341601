/*
 * Builds a picture card and runs its drag from touch to release. A touch captures the finger, sets
 * hasFocus and speaks the word; moves shift the card, and the release lets the finger go and
 * shakes the card if it lies near home. The card does not go home or set state back to "began"
 * after a release: that is left to the owning game.
 */
#include "activities/words/lib/WordTile.h"

#include "activities/words/lib/WordGamesData.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/animation/Geometry.h"

namespace plimble {

WordTile::WordTile(Group& parent, App& app, WordTileOptions options)
    : Group(parent), name(std::move(options.name)), app_(app) {
    const File file{options.basedir.value_or(BaseFolder::Resources), options.ifile};
    card_ = add<Image>(app.assetLoader().loadTexture(file), Size{options.iw, options.ih});
    if (options.afile) {
        audioFiles.push_back({.sound = std::move(*options.afile)});
        audioIndex = static_cast<int>(audioFiles.size());
        onTouchPlayAudio = true;
    }
    if (options.touch) onTouch([this](const Touch& touch) { return touched(touch); });
}

void WordTile::playOnTouchAudio() {
    if (audioIndex < 1 || audioIndex > static_cast<int>(audioFiles.size())) return;
    AudioFile& entry = audioFiles[static_cast<std::size_t>(audioIndex - 1)];
    if (entry.sound.empty() || entry.justPlayed) return;
    entry.justPlayed = true;
    PackManager& packs = app_.packManager();
    const double volume = app_.state().VoiceVolume;
    if (packs.GetCurrentPackName() == consts::SortWastePackName) {
        app_.music().playEventSoundOnce(entry.sound, packs.GetCurrentPackPath() + "sound/words",
                                        {.base = packs.GetCurrentPackBaseDirectory(), .volume = volume});
    } else {
        app_.music().playEventSoundOnce(entry.sound, wordGamesData::kWordsFolder, {.volume = volume});
    }
    // The tile owns the wait: once it is removed, nothing comes of it.
    const std::size_t index = static_cast<std::size_t>(audioIndex - 1);
    // Finds the entry again by index, since audioFiles may have been emptied or changed in the
    // meantime.
    after(kHeardAgainAfter, [this, index] {
        if (index < audioFiles.size()) audioFiles[index].justPlayed = false;
    });
}

void WordTile::stopListening() { onTouch({}); }

bool WordTile::touched(const Touch& touch) {
    if (touch.began()) {
        capture(touch);
        hasFocus = true;
        playOnTouchAudio();
        xStart = touch.position.x;
        yStart = touch.position.y;
        return true;
    }
    if (!hasFocus || !holds(touch)) return false;
    if (touch.moved()) {
        state = "moving";
        // Home plus the finger's travel: with origX 100, a touch begun at 250 and now at 270 puts
        // the card at 120.
        setPosition({origX - xStart + touch.position.x, origY - yStart + touch.position.y});
        return true;
    }
    if (touch.over()) {
        state = "ended";
        // Judged by where the card lies, so one dragged out and brought back within 10 of home
        // shakes too.
        if (utils::pointDistance(position(), {origX, origY}) < kShakeWithin) shake();
        releaseTouches();
        hasFocus = false;
        return true;
    }
    return false;
}

void WordTile::shake() {
    if (shake_.active()) {
        shake_.cancel();
        // A cancelled shake can stop mid-swing; without this the new one would take the tilt for
        // its rest and the card would stay crooked.
        setRotation(restRotation_);
    }
    restRotation_ = rotation();
    shake_ = wordGamesData::shakeIt(Ref<Node>{this}, kShake);
}

void WordTile::onRemove() {
    audioFiles.clear();
    audioIndex = 0;
    onTouch({});
    Group::onRemove();
}

}  // namespace plimble
