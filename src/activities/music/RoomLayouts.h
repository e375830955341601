#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Group.h"
#include "engine/display/Image.h"

namespace plimble {
class App;
class Random;
}  // namespace plimble

namespace plimble::music {

/// A key, string, button, pad or drum as it was drawn: its own picture, the picture that shows while it sounds, and
/// its sound.
struct RoomPart {
    Ref<Image> image;
    Ref<Image> lit;
    std::string sound;
    /// The picture stays while the lit one shows, behind it.
    bool showOnPress = false;
};

/// What an instrument of the music room is made of, once it is drawn into its group.
struct RoomLayout {
    std::vector<RoomPart> keys;   ///< In the order in which a touch tries them: the lowest note first.
    std::vector<RoomPart> pads;   ///< That loop.
    std::vector<RoomPart> drums;  ///< Of the kit, in the order of `drumKit`.
    std::vector<Vec2> speakers;   ///< Where its notes fly out, in the group's coordinates.
    std::vector<Ref<>> eqBars;    ///< Of the piano: column by column, each from the bottom.
};

/// Draws an instrument of `roomInstruments` into its group, in front of what is there, at the screen's centre.
/// `Random` draws the saxophone's tune.
RoomLayout layOutInstrument(App& app, const Ref<Group>& group, std::string_view instrument, double artScale,
                            Random& random);

}  // namespace plimble::music
