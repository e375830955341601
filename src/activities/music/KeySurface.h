#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "activities/music/MusicKey.h"
#include "engine/display/Shapes.h"

namespace plimble {
class App;
class TrackedScene;
}  // namespace plimble

namespace plimble::music {

/// What an activity makes of the keys of its surface. Each may be left empty.
struct KeyRules {
    /// Whether a key that the finger has come onto is pressed; every key is, unless this says otherwise.
    std::function<bool(const MusicKey&)> accepts;
    /// What a key plays; its `soundName` unless this says otherwise.
    std::function<std::string(const MusicKey&)> soundOf;
    /// A finger has pressed the key, which already shows, sounds and has blown its notes.
    std::function<void(MusicKey&, const Touch&)> onPress;
};

/// An invisible sheet over the whole screen, below the instrument, through which fingers play its keys: a finger that
/// comes down or slides onto a key presses it, and leaving the key or lifting the finger lets it go. The keys are tried
/// from the first, by their upright bounds, and the first under the finger has it, so where two overlap the
/// lower-numbered one plays. The instrument's images lie in front of it and let touches through.
class KeySurface : public Rect {
public:
    KeySurface() = default;
    KeySurface(Group& parent, App& app, TrackedScene& scene, std::vector<MusicKey> keys, std::vector<Ref<>> speakers,
               KeyRules rules = {});

    std::vector<MusicKey>& keys() { return keys_; }
    const std::vector<Ref<>>& speakers() const { return speakers_; }
    /// The index of the key that a finger holds down.
    std::optional<std::size_t> held() const { return held_; }
    /// The index of the first key whose bounds hold the point on the screen, edges included.
    std::optional<std::size_t> keyAt(Vec2 onScreen) const;

    /// Lights a key, sounds it and blows the speakers' notes, as a finger would, but without holding it or telling the
    /// activity: for a song that plays itself.
    void press(std::size_t index);
    /// Shows the key's own image again, unless a finger holds it; what it sounds rings out.
    void letGo(std::size_t index);
    /// Lets go of the key that a finger holds, if one does.
    void letGoHeld();

    Description describe() const override { return {.kind = "keySurface"}; }

private:
    bool touch(const Touch& touch);

    App* app_ = nullptr;
    TrackedScene* scene_ = nullptr;
    std::vector<MusicKey> keys_;
    std::vector<Ref<>> speakers_;
    KeyRules rules_;
    std::optional<std::size_t> held_;
};

}  // namespace plimble::music
