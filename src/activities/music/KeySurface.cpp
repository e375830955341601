/*
 * Turns touches anywhere on the screen into presses of an instrument's keys. touch() finds the key
 * under the finger, lets go of the last one and presses the new one, and `held_` remembers it
 * between touches. press and letGo also serve without a finger, and then leave `held_` alone.
 */
#include "activities/music/KeySurface.h"

#include "activities/music/NoteEffects.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/TrackedScene.h"
#include "engine/Engine.h"
#include "media/Music.h"

namespace plimble::music {
namespace {

/// The whole of the screen, in the coordinates of the surface's parent.
Bounds screenIn(const Group& parent, const Bounds& screen) {
    const Vec2 topLeft = parent.toLocal(screen.topLeft());
    const Vec2 bottomRight = parent.toLocal({screen.right, screen.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

}  // namespace

KeySurface::KeySurface(Group& parent, App& app, TrackedScene& scene, std::vector<MusicKey> keys,
                       std::vector<Ref<>> speakers, KeyRules rules)
    : Rect(parent, Size{}),
      app_(&app),
      scene_(&scene),
      keys_(std::move(keys)),
      speakers_(std::move(speakers)),
      rules_(std::move(rules)) {
    setId("keySurface");
    setAlpha(0);
    // The sheet is fully transparent, and without this it would get no touches.
    setHitWhenHidden(true);
    onTouch([this](const Touch& touch) { return this->touch(touch); });
    const auto cover = [this] {
        const Bounds screen = screenIn(*this->parent(), app_->state().visible());
        setSize(screen.size());
        setPosition(screen.center());
    };
    cover();
    engine().resized.connect(*this, cover);
}

std::optional<std::size_t> KeySurface::keyAt(Vec2 onScreen) const {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // Goes by bounds and not by visibility, so a key whose own image is hidden by a press is
        // still found.
        if (keys_[i].key && keys_[i].key->bounds().contains(onScreen)) return i;
    }
    return {};
}

void KeySurface::press(std::size_t index) {
    MusicKey& key = keys_.at(index);
    key.onKey->setVisible(true);
    if (!key.showOnPress) key.key->setVisible(false);
    const std::string sound = rules_.soundOf ? rules_.soundOf(key) : key.soundName;
    key.channel = app_->music().playEventSound(sound, {.startChannel = Music::treasureStartChannel});
    blowNotes(*app_, *scene_, speakers_);
}

void KeySurface::letGo(std::size_t index) {
    // Keeps a song that plays itself from releasing a key under a finger.
    if (held_ == index) return;
    MusicKey& key = keys_.at(index);
    key.key->setVisible(true);
    key.onKey->setVisible(false);
}

void KeySurface::letGoHeld() {
    // `held_` is emptied first, because letGo does nothing for a key that is still held.
    if (const auto index = std::exchange(held_, std::nullopt)) letGo(*index);
}

bool KeySurface::touch(const Touch& touch) {
    if (touch.began()) capture(touch);
    if (touch.over()) {
        letGoHeld();
        return true;
    }
    // A finger that stays within its key does not sound it again, even where a lower-numbered key
    // overlaps.
    if (held_ && keys_[*held_].key->bounds().contains(touch.position)) return true;
    letGoHeld();
    const auto index = keyAt(touch.position);
    // The old key has been let go by now, so over a gap or a refused key nothing is held.
    if (!index || (rules_.accepts && !rules_.accepts(keys_[*index]))) return true;
    // Set before the press, so that onPress already finds the key held.
    held_ = index;
    press(*index);
    if (rules_.onPress) rules_.onPress(keys_[*index], touch);
    return true;
}

}  // namespace plimble::music
