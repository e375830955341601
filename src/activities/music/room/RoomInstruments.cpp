#include "activities/music/room/RoomInstruments.h"

#include <fmt/core.h>

#include "engine/Random.h"

namespace plimble::music {
namespace {

/// Pictures and sounds that count from 1: "<image>1", "<lit>1" and "<sound>1", and so on.
std::vector<PartArt> numbered(int count, std::string_view image, std::string_view lit, std::string_view sound) {
    std::vector<PartArt> parts;
    for (int k = 1; k <= count; ++k)
        parts.push_back({fmt::format("{}{}", image, k), fmt::format("{}{}", lit, k), fmt::format("{}{}", sound, k)});
    return parts;
}

}  // namespace

std::vector<PartArt> keysOf(std::string_view instrument) {
    if (instrument == "piano") return numbered(8, "piano_key_off", "piano_key_on", "piano");
    if (instrument == "guitar") return numbered(6, "guitar_string_off", "guitar_string_on", "guitar");
    if (instrument == "saxophone") return numbered(8, "sax_button_off", "sax_button_on", "sax");
    if (instrument == "xylophone") {
        // Each bar lights up behind itself, all in the same glow.
        std::vector<PartArt> bars = numbered(8, "xyl_key_off", "", "xyl");
        for (PartArt& bar : bars) bar.lit = "xyl_key_on";
        return bars;
    }
    return {};
}

std::vector<PartArt> loopPadsOf(std::string_view instrument, Random& random) {
    if (instrument == "piano") {
        // The piano's four pads take four of the six colours, to go with its case.
        constexpr int kColours[] = {1, 6, 2, 4};
        std::vector<PartArt> pads;
        for (int k = 1; k <= 4; ++k) {
            const int colour = kColours[k - 1];
            pads.push_back({fmt::format("button_off{}", colour), fmt::format("button_on{}", colour),
                            fmt::format("piano_button{}", k)});
        }
        return pads;
    }
    if (instrument == "guitar") return numbered(6, "button_off", "button_on", "guitar_button");
    if (instrument == "drum") return numbered(6, "button_off", "button_on", "drum_button");
    if (instrument == "saxophone")
        return {{"sax_tune_off", "sax_tune_on", fmt::format("sax_tune{}", random.draw(1, 2))}};
    if (instrument == "xylophone") return numbered(2, "xyl_drum", "xyl_drum_on", "xyl_drum");
    return {};
}

}  // namespace plimble::music
