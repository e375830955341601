#pragma once

#include <string_view>
#include <vector>

#include "activities/music/MusicKey.h"
#include "engine/display/Group.h"

namespace plimble {
class App;
class Random;
}  // namespace plimble

namespace plimble::music {

/// What an instrument of the music room is made of, once it is drawn into its group.
struct RoomLayout {
    std::vector<MusicKey> keys;   ///< In the order in which a touch tries them: the lowest note first.
    std::vector<MusicKey> pads;   ///< That loop.
    std::vector<MusicKey> drums;  ///< Of the kit, in the order of `drumKit`.
    std::vector<Ref<>> speakers;  ///< That its notes fly out of.
    std::vector<Ref<>> eqBars;    ///< Of the piano: column by column, each from the bottom.
};

/// Draws an instrument of `roomInstruments` into its group, in front of what is there, at the screen's centre.
/// `Random` draws the saxophone's tune.
RoomLayout layOutInstrument(App& app, const Ref<Group>& group, std::string_view instrument, double artScale,
                            Random& random);

}  // namespace plimble::music
