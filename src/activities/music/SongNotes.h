#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string_view>

namespace plimble::music {

/// What a pause of 1 adds to the wait after a note while a song plays itself.
inline constexpr std::chrono::milliseconds kPauseUnit{200};

/// One note of a song: the white key that plays it, and how much longer than the shortest note it lasts when the song
/// plays itself, in units of `kPauseUnit`.
struct SongNote {
    std::string_view name;  ///< "C" to "B", and "C_1" for the C an octave up.
    double pause = 0;
};

/// A song of the follow-the-notes keyboard. Its id is also the picture of its button and, as "song_<id>", its sound.
struct Song {
    std::string_view id;
    std::span<const SongNote> notes;
};

/// The keys of the keyboard by note name, numbered from 1 at the left.
inline constexpr std::array<std::string_view, 8> kNoteNames = {"C", "D", "E", "F", "G", "A", "B", "C_1"};

/// The key number of a note name, if it is one.
std::optional<int> noteKey(std::string_view name);

/// The song of an id, if there is one.
const Song* findSong(std::string_view id);

namespace melodies {

// Our own: up the scale and down, then in thirds, then in little turns.
inline constexpr SongNote kDoReMi[] = {
    {"C", 0}, {"D", 0}, {"E", 0}, {"F", 0}, {"G", 0}, {"A", 0},   {"B", 0}, {"C_1", 2.5}, {"C_1", 0}, {"B", 0},
    {"A", 0}, {"G", 0}, {"F", 0}, {"E", 0}, {"D", 0}, {"C", 2.5}, {"C", 0}, {"E", 0},     {"D", 0},   {"F", 0},
    {"E", 0}, {"G", 0}, {"F", 0}, {"A", 0}, {"G", 0}, {"B", 0},   {"A", 0}, {"C_1", 2.5}, {"C_1", 0}, {"A", 0},
    {"B", 0}, {"G", 0}, {"A", 0}, {"F", 0}, {"G", 0}, {"E", 0},   {"F", 0}, {"D", 0},     {"E", 0},   {"C", 2.5},
    {"C", 0}, {"D", 0}, {"E", 0}, {"D", 0}, {"C", 1}, {"E", 0},   {"F", 0}, {"G", 0},     {"F", 0},   {"E", 1},
    {"G", 0}, {"A", 0}, {"B", 0}, {"A", 0}, {"G", 1}, {"C_1", 3},
};
inline constexpr SongNote kHappyBirthday[] = {
    {"C", 0},   {"C", 0}, {"D", 1},   {"C", 1}, {"F", 1}, {"E", 2.5}, {"C", 0}, {"C", 0}, {"D", 1},
    {"C", 1},   {"G", 1}, {"F", 2.5}, {"C", 0}, {"C", 0}, {"C_1", 1}, {"A", 1}, {"F", 1}, {"E", 1},
    {"D", 2.5}, {"A", 0}, {"A", 0},   {"A", 1}, {"F", 1}, {"G", 1},   {"F", 3},
};
inline constexpr SongNote kTwinkleLittleStar[] = {
    {"C", 0},   {"C", 0}, {"G", 0},   {"G", 0}, {"A", 0},   {"A", 0}, {"G", 2.5}, {"F", 0},   {"F", 0},
    {"E", 0},   {"E", 0}, {"D", 0},   {"D", 0}, {"C", 2.5}, {"G", 0}, {"G", 0},   {"F", 0},   {"F", 0},
    {"E", 0},   {"E", 0}, {"D", 2.5}, {"G", 0}, {"G", 0},   {"F", 0}, {"F", 0},   {"E", 0},   {"E", 0},
    {"D", 2.5}, {"C", 0}, {"C", 0},   {"G", 0}, {"G", 0},   {"A", 0}, {"A", 0},   {"G", 2.5}, {"F", 0},
    {"F", 0},   {"E", 0}, {"E", 0},   {"D", 0}, {"D", 0},   {"C", 3},
};
inline constexpr SongNote kItsyBitsySpider[] = {
    {"G", 0}, {"C", 0.5}, {"C", 0},   {"C", 0}, {"D", 0},   {"E", 1}, {"E", 1},   {"E", 0}, {"D", 0}, {"C", 0},
    {"D", 0}, {"E", 0},   {"C", 2.5}, {"E", 0}, {"E", 0.5}, {"F", 0}, {"G", 1.5}, {"G", 0}, {"F", 0}, {"E", 0},
    {"F", 0}, {"G", 0},   {"E", 2.5}, {"C", 0}, {"C", 0.5}, {"D", 0}, {"E", 1.5}, {"E", 0}, {"D", 0}, {"C", 0},
    {"D", 0}, {"E", 0},   {"C", 2.5}, {"G", 0}, {"C", 0},   {"C", 0}, {"C", 0},   {"D", 0}, {"E", 0}, {"E", 1},
    {"E", 0}, {"D", 0},   {"C", 0},   {"D", 0}, {"E", 0},   {"C", 3},
};
inline constexpr SongNote kJingleBells[] = {
    {"E", 0},   {"E", 0},   {"E", 1}, {"E", 0},   {"E", 0},   {"E", 1},   {"E", 0}, {"G", 0},   {"C", 0},
    {"D", 0.2}, {"E", 2.5}, {"F", 0}, {"F", 0},   {"F", 0},   {"F", 0.2}, {"F", 0}, {"E", 0.5}, {"D", 0},
    {"D", 0},   {"E", 0},   {"D", 1}, {"G", 2.5}, {"E", 0},   {"E", 0},   {"E", 1}, {"E", 0},   {"E", 0},
    {"E", 1},   {"E", 0},   {"G", 0}, {"C", 0},   {"D", 0.2}, {"E", 2.5}, {"F", 0}, {"F", 0},   {"F", 0},
    {"F", 0.2}, {"F", 0},   {"E", 0}, {"E", 0},   {"G", 0},   {"G", 0},   {"F", 0}, {"D", 0},   {"C", 3},
};
inline constexpr SongNote kLondonBridge[] = {
    {"G", 0.5}, {"A", 0}, {"G", 0}, {"F", 0},   {"E", 0},   {"F", 0}, {"G", 1}, {"D", 0},   {"E", 0}, {"F", 1},
    {"E", 0},   {"F", 0}, {"G", 1}, {"G", 0.5}, {"A", 0},   {"G", 0}, {"F", 0}, {"E", 0},   {"F", 0}, {"G", 1},
    {"D", 1},   {"G", 1}, {"E", 0}, {"C", 2.5}, {"G", 0.5}, {"A", 0}, {"G", 0}, {"F", 0},   {"E", 0}, {"F", 0},
    {"G", 1},   {"D", 0}, {"E", 0}, {"F", 1},   {"E", 0},   {"F", 0}, {"G", 1}, {"G", 0.5}, {"A", 0}, {"G", 0},
    {"F", 0},   {"E", 0}, {"F", 0}, {"G", 1},   {"D", 1},   {"G", 1}, {"E", 0}, {"C", 3},
};
inline constexpr SongNote kLittleLamb[] = {
    {"E", 0.5}, {"D", 0}, {"C", 0}, {"D", 0}, {"E", 0},   {"E", 0}, {"E", 1}, {"D", 0},   {"D", 0},
    {"D", 1},   {"E", 0}, {"G", 0}, {"G", 1}, {"E", 0.5}, {"D", 0}, {"C", 0}, {"D", 0},   {"E", 0},
    {"E", 0},   {"E", 0}, {"E", 0}, {"D", 0}, {"D", 0},   {"E", 0}, {"D", 0}, {"C", 2.5}, {"G", 0},
    {"E", 0.5}, {"D", 0}, {"C", 0}, {"D", 0}, {"E", 0},   {"E", 0}, {"E", 1}, {"D", 0},   {"D", 0},
    {"D", 1},   {"E", 0}, {"G", 0}, {"G", 1}, {"E", 0.5}, {"D", 0}, {"C", 0}, {"D", 0},   {"E", 0},
    {"E", 0},   {"E", 0}, {"E", 0}, {"D", 0}, {"D", 0},   {"E", 0}, {"D", 0}, {"C", 3},
};
inline constexpr SongNote kOldMcdonald[] = {
    {"C", 0},   {"C", 0},   {"C", 0},   {"G", 0},   {"A", 0},   {"A", 0}, {"G", 2.5}, {"E", 0},   {"E", 0}, {"D", 0},
    {"D", 0},   {"C", 2.5}, {"G", 0},   {"C", 0},   {"C", 0},   {"C", 0}, {"G", 0},   {"A", 0},   {"A", 0}, {"G", 2.5},
    {"E", 0},   {"E", 0},   {"D", 0},   {"D", 0},   {"C", 2.5}, {"C", 0}, {"C", 0},   {"C", 0.5}, {"C", 0}, {"C", 1},
    {"C", 0},   {"C", 0},   {"C", 0.5}, {"C", 0},   {"C", 1},   {"C", 0}, {"C", 0},   {"C", 0.5}, {"C", 0}, {"C", 0},
    {"C", 0.5}, {"C", 0},   {"C", 0},   {"C", 0},   {"C", 0},   {"C", 0}, {"C", 1},   {"C", 0},   {"C", 0}, {"C", 0},
    {"G", 0},   {"A", 0},   {"A", 0},   {"G", 2.5}, {"E", 0},   {"E", 0}, {"D", 0},   {"D", 0},   {"C", 3},
};
// Our own: a sailor's hornpipe.
inline constexpr SongNote kPopeyeTheSailor[] = {
    {"C", 0},   {"C", 0},     {"E", 0}, {"E", 0}, {"G", 0},   {"G", 1}, {"C", 0}, {"E", 0}, {"G", 0},
    {"C_1", 1}, {"G", 0},     {"E", 0}, {"C", 1}, {"D", 0},   {"F", 0}, {"A", 0}, {"B", 1}, {"A", 0},
    {"F", 0},   {"D", 1},     {"E", 0}, {"G", 0}, {"C_1", 1}, {"G", 0}, {"E", 1}, {"F", 0}, {"A", 0},
    {"B", 0},   {"C_1", 2.5}, {"G", 0}, {"E", 0}, {"D", 0},   {"C", 3},
};
inline constexpr SongNote kRowboat[] = {
    {"C", 1},   {"C", 1},   {"C", 0.5}, {"D", 0},   {"E", 1},   {"E", 0.5}, {"D", 0},   {"E", 0.5}, {"F", 0},
    {"G", 2.5}, {"C_1", 0}, {"C_1", 0}, {"C_1", 0}, {"G", 0},   {"G", 0},   {"G", 0},   {"E", 0},   {"E", 0},
    {"E", 0},   {"C", 0},   {"C", 0},   {"C", 0},   {"G", 0.5}, {"F", 0},   {"E", 0.5}, {"D", 0},   {"C", 3},
};
inline constexpr SongNote kWheelsOnABus[] = {
    {"C", 0}, {"F", 0.5}, {"F", 0},   {"F", 0}, {"F", 0}, {"A", 0}, {"C_1", 0}, {"A", 0}, {"F", 1}, {"G", 0},
    {"E", 0}, {"C", 1},   {"C_1", 0}, {"A", 0}, {"F", 1}, {"C", 0}, {"F", 0.5}, {"F", 0}, {"F", 0}, {"F", 0},
    {"A", 0}, {"C_1", 0}, {"A", 0},   {"F", 1}, {"G", 0}, {"C", 0}, {"C", 0},   {"F", 3},
};
inline constexpr SongNote kBlackSheep[] = {
    {"C", 0}, {"C", 0}, {"G", 0}, {"G", 0}, {"A", 0}, {"B", 0},   {"C_1", 0}, {"A", 0}, {"G", 2.5}, {"F", 0},
    {"F", 0}, {"E", 0}, {"E", 0}, {"D", 0}, {"D", 0}, {"C", 2.5}, {"G", 0},   {"G", 0}, {"G", 0},   {"F", 0},
    {"F", 0}, {"E", 0}, {"E", 0}, {"E", 0}, {"E", 0}, {"D", 2.5}, {"G", 0},   {"G", 0}, {"G", 0},   {"F", 0},
    {"F", 0}, {"F", 0}, {"E", 0}, {"E", 0}, {"E", 0}, {"D", 0},   {"C", 3},
};
}  // namespace melodies

/// The songs in the order of their buttons. The two whose familiar tunes are not ours to use have tunes of our own.
inline constexpr std::array<Song, 12> songNotes = {{
    {"do_re_mi", melodies::kDoReMi},
    {"happy_birthday", melodies::kHappyBirthday},
    {"twinkle_little_star", melodies::kTwinkleLittleStar},
    {"itsy_bitsy_spider", melodies::kItsyBitsySpider},
    {"jingle_bells", melodies::kJingleBells},
    {"london_bridge", melodies::kLondonBridge},
    {"little_lamb", melodies::kLittleLamb},
    {"old_mcdonald", melodies::kOldMcdonald},
    {"popeye_the_sailor", melodies::kPopeyeTheSailor},
    {"rowboat", melodies::kRowboat},
    {"wheels_on_a_bus", melodies::kWheelsOnABus},
    {"black_sheep", melodies::kBlackSheep},
}};

}  // namespace plimble::music
