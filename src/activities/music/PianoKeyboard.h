#pragma once

#include <vector>

#include "activities/music/MusicKey.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"

namespace plimble {
class App;
}

namespace plimble::music {

struct KeyboardOptions {
    double scale = 1;  ///< Of the art.
    Vec2 center;       ///< Of the base, in the parent's coordinates.
    /// How far each speaker stands from the base's centre, as shares of its width across and of its height up.
    double speakerSpread = 0.35;
    double speakerLift = 0.29;
};

/// The one-octave keyboard of the songs and of the music room's piano: a base with two speakers, eight white keys
/// from C to the next C, each with its lit twin hidden, and four black keys that are only drawn. The group is not
/// scaled, so that what is added to it is placed in the parent's units.
struct PianoKeyboard {
    Ref<Group> group;
    Ref<Image> base;
    std::vector<Ref<>> speakers;
    std::vector<MusicKey> keys;  ///< From the left, each playing "piano<k>".
};

PianoKeyboard addPianoKeyboard(App& app, const Ref<Group>& parent, const KeyboardOptions& options);

}  // namespace plimble::music
