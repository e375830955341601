// The pictures of the songs keyboard and the music room, which are drawn for a screen of 2732 by 2048.

#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Built.h"
#include "content/raster/Bitmap.h"

namespace plimble::content {
namespace {

// The loops build numbered and paired names from prefixes, so a renamed picture may need a prefix
// changed here rather than a whole id. The order has no weight, because the test looks up each id
// by itself.
std::vector<std::string> namedByTheMusicActivities() {
    std::vector<std::string> ids = {"bg_piano",
                                    "bg_rays",
                                    "top_bar",
                                    "button_holder",
                                    "home_button_off",
                                    "home_button_on",
                                    "instrument_button_off",
                                    "instrument_button_on",
                                    "song_button_off",
                                    "song_button_on",
                                    "instrument_holder",
                                    "song_icon_on",
                                    "instrument_off",
                                    "icon_off",
                                    "icon_rays",
                                    "play_button_off",
                                    "play_button_on",
                                    "piano_base",
                                    "piano_speaker",
                                    "piano_key_black",
                                    "piano_display",
                                    "piano_eq_bar",
                                    "guitar_base",
                                    "sax_base",
                                    "sax_cup",
                                    "sax_tune_off",
                                    "sax_tune_on",
                                    "xyl_base",
                                    "xyl_key_on",
                                    "hihat_on",
                                    "drum_on_small",
                                    "drum_on",
                                    "holder1",
                                    "holder2",
                                    "holder_shadow"};
    for (const char* song :
         {"do_re_mi", "happy_birthday", "twinkle_little_star", "itsy_bitsy_spider", "jingle_bells", "london_bridge",
          "little_lamb", "old_mcdonald", "popeye_the_sailor", "rowboat", "wheels_on_a_bus", "black_sheep"}) {
        ids.emplace_back(song);
    }
    for (const char* voice : {"piano", "xyl", "guitar", "sax"}) ids.push_back(fmt::format("{}_song_button", voice));
    for (const char* room : {"piano", "guitar", "drum", "saxophone", "xylophone"}) {
        ids.push_back("bg_" + std::string(room));
        ids.push_back(room + std::string("_icon"));
    }
    for (const char* drum : {"hihat1", "pink", "yellow", "hihat2", "red", "green", "purple", "blue"}) {
        ids.push_back("drum_" + std::string(drum));
    }
    // Each family stops at its own count. The round for k = 2 adds 6 + 4 + 1 + 2 = 13 ids, the
    // round for k = 3 adds no xyl_drum, and for k = 7 and 8 just the six families of the inner
    // loop remain.
    for (int k = 1; k <= 8; ++k) {
        for (const char* family :
             {"piano_key_off", "piano_key_on", "sax_button_off", "sax_button_on", "xyl_key", "xyl_key_off"}) {
            ids.push_back(family + std::to_string(k));
        }
        if (k <= 6) {
            for (const char* family : {"button_off", "button_on", "guitar_string_off", "guitar_string_on"}) {
                ids.push_back(family + std::to_string(k));
            }
        }
        if (k <= 3) ids.push_back(fmt::format("note_{}", k));
        if (k <= 2) {
            ids.push_back(fmt::format("xyl_drum{}", k));
            ids.push_back(fmt::format("xyl_drum_on{}", k));
        }
    }
    return ids;
}

// Reads and parses the registry anew on each call and returns a copy of the first row whose first
// element is the id. When no row matches, the empty braces make a null JSON value, which the test
// detects with is_null().
nlohmann::json rowOf(const std::string& id) {
    const nlohmann::json registry = readJson(built("res/assets.json"));
    for (const nlohmann::json& row : registry["images"]) {
        if (row[0] == id) return row;
    }
    return {};
}

/// The average of a picture's opaque pixels, channel by channel.
std::array<double, 3> meanColour(const Bitmap& picture) {
    std::array<double, 3> sum{};
    double count = 0;
    for (const std::uint32_t pixel : picture.pixels()) {
        // The top byte of a pixel is its alpha. Skipping values below 200 keeps soft edges and
        // faint shadows out of the average.
        if ((pixel >> 24) < 200) continue;
        // Channel 0 takes the byte at bit 16, channel 1 the one at bit 8 and channel 2 the lowest:
        // 0xffff8040 adds 255, 128 and 64.
        for (int channel = 0; channel < 3; ++channel) sum[channel] += (pixel >> (8 * (2 - channel))) & 0xff;
        ++count;
    }
    // A picture without a single counted pixel divides 0 by 0 and gives NaN. No "greater than"
    // holds for NaN, so the colour test then fails rather than passing by chance.
    for (double& channel : sum) channel /= count;
    return sum;
}

TEST(MusicArtTest, EveryPictureThatTheMusicActivitiesNameIsDrawn) {
    for (const std::string& id : namedByTheMusicActivities()) EXPECT_FALSE(rowOf(id).is_null()) << id;
    // The effects are looked for as files on disk, not as rows of the registry.
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(fs::exists(built(fmt::format("res/musictime/effects/note_{}.png", n))));
    for (int n = 1; n <= 2; ++n) EXPECT_TRUE(fs::exists(built(fmt::format("res/musictime/effects/star_{}.png", n))));
    // The layout of the song buttons counts on holders of this width.
    EXPECT_EQ(rowOf("instrument_holder")[2], 332);
}

TEST(MusicArtTest, ALitKeyIsPlainlyAnotherColourThanItsUnlitSelf) {
    for (int k = 1; k <= 8; ++k) {
        const auto off = meanColour(Bitmap::load(built(fmt::format("res/musictime/piano_key_off{}.png", k))));
        const auto on = meanColour(Bitmap::load(built(fmt::format("res/musictime/piano_key_on{}.png", k))));
        // The differences of the three averages are added up, so a strong shift in one channel can
        // make up for a weak one in another. Averages of 200, 200, 200 and 240, 220, 120 are 40 +
        // 20 + 80 = 140 apart and pass; a distance of exactly 120 does not.
        double distance = 0;
        for (int channel = 0; channel < 3; ++channel) distance += std::abs(off[channel] - on[channel]);
        EXPECT_GT(distance, 120) << k;
    }
}

}  // namespace
}  // namespace plimble::content
