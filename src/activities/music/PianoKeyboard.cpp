#include "activities/music/PianoKeyboard.h"

#include <string>

#include "activities/music/SongNotes.h"
#include "app/App.h"
#include "media/assets/AssetLoader.h"

namespace plimble::music {
namespace {

/// Neighbouring keys overlap a little, so that no gap shows between them.
constexpr double kKeyStep = 0.94;
/// The middle of the bed that the keys lie in, below the base's centre, as a share of its height.
constexpr double kBedMiddle = 0.17;
/// The black keys stand between these white ones and the next: two by two, which is all a child's octave needs.
constexpr int kBlackAfter[] = {1, 3, 5, 7};

}  // namespace

PianoKeyboard addPianoKeyboard(App& app, const Ref<Group>& parent, const KeyboardOptions& options) {
    AssetLoader& assets = app.assetLoader();
    const ImageOptions scaled{.scale = options.scale};
    PianoKeyboard keyboard{.group = parent->add()};
    keyboard.group->setId("keyboard");
    keyboard.group->setPosition(options.center);

    keyboard.base = assets.NewImage(keyboard.group, "piano_base", scaled);
    const Size base = keyboard.base->size();
    for (const double side : {-1.0, 1.0}) {
        keyboard.speakers.push_back(
            assets.NewImage(keyboard.group, "piano_speaker", scaled)
                .at(side * options.speakerSpread * base.width, -options.speakerLift * base.height)
                .with({.id = "speaker"}));
    }

    const int count = static_cast<int>(kNoteNames.size());
    double keyWidth = 0, keyTop = 0;
    for (int k = 1; k <= count; ++k) {
        const std::string number = std::to_string(k);
        const auto key = assets.NewImage(keyboard.group, "piano_key_off" + number, scaled);
        keyWidth = key->width();
        keyTop = kBedMiddle * base.height - key->height() / 2;
        const Vec2 place{(k - (count + 1) / 2.0) * kKeyStep * keyWidth, kBedMiddle * base.height};
        key->setPosition(place);
        key->setId("key" + number);
        const auto lit = assets.NewImage(keyboard.group, "piano_key_on" + number, scaled).at(place);
        lit->setVisible(false);
        keyboard.keys.push_back({.soundName = "piano" + number, .noteID = k, .key = key, .onKey = lit});
    }
    for (const int left : kBlackAfter) {
        const auto black = assets.NewImage(keyboard.group, "piano_key_black", scaled);
        black->setPosition({(left + 0.5 - (count + 1) / 2.0) * kKeyStep * keyWidth, keyTop + black->height() / 2});
    }
    return keyboard;
}

}  // namespace plimble::music
