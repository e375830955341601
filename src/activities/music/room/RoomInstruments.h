#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace plimble {
class Random;
}

namespace plimble::music {

/// The five instruments of the music room, in the order of the selector. An id is also the room's background
/// "bg_<id>", the selector's icon "<id>_icon" and the sound of the instrument's spoken name.
inline constexpr std::array<std::string_view, 5> roomInstruments = {"piano", "guitar", "drum", "saxophone",
                                                                    "xylophone"};

/// A key, string, button, pad or drum as it is drawn and heard: its picture, its lit picture and its sound.
struct PartArt {
    std::string image;
    std::string lit;
    std::string sound;
};

/// The keys of an instrument that sound a note under the finger, from the lowest; none for the drum kit.
std::vector<PartArt> keysOf(std::string_view instrument);
/// The pads that loop an accompaniment. The saxophone's one pad plays one of two tunes, drawn each time it is built.
std::vector<PartArt> loopPadsOf(std::string_view instrument, Random& random);

/// One drum of the kit, on its stand. Its id is both its picture and its sound.
struct KitDrum {
    std::string_view id;
    std::string_view lit;
    std::string_view holder;
    bool holderMirrored = false;
    double holderOffset = 0;  ///< Across, in the holder's widths.
    double holderLift = 0;    ///< Up from where the holders of the others hang.
    bool isHiHat() const { return lit == "hihat_on"; }
};

/// In two rows of four, from the top left.
inline constexpr std::array<KitDrum, 8> drumKit = {{
    {"drum_hihat1", "hihat_on", "holder2", false, 0.5, 20},
    {"drum_pink", "drum_on_small", "holder1", false, -0.1, 0},
    {"drum_yellow", "drum_on_small", "holder1", false, -0.1, 0},
    {"drum_hihat2", "hihat_on", "holder2", true, -0.5, 20},
    {"drum_red", "drum_on", "holder1", false, -0.1, 40},
    {"drum_green", "drum_on", "holder1", false, -0.1, 0},
    {"drum_purple", "drum_on", "holder1", false, -0.1, 0},
    {"drum_blue", "drum_on", "holder1", false, -0.1, 40},
}};

}  // namespace plimble::music
