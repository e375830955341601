/*
 * Checks the table of songs against a fixed list of ids and note counts, and the numbering of the
 * white keys by note name. The order of the table counts too, as songs are compared by index.
 */
#include <set>

#include <gmock/gmock.h>

#include "activities/music/SongNotes.h"

namespace plimble::music {
namespace {

TEST(SongNotes, EachSongHasItsNotesInItsPlaceOnTheWhiteKeysWithPausesOfTheKnownLengths) {
    const std::pair<std::string_view, std::size_t> expected[] = {
        {"do_re_mi", 56},          {"happy_birthday", 25}, {"twinkle_little_star", 42}, {"itsy_bitsy_spider", 46},
        {"jingle_bells", 45},      {"london_bridge", 48},  {"little_lamb", 53},         {"old_mcdonald", 59},
        {"popeye_the_sailor", 33}, {"rowboat", 27},        {"wheels_on_a_bus", 28},     {"black_sheep", 37},
    };
    // Compared exactly as doubles, so a pause in the table has to be written with one of these
    // same values.
    const std::set<double> pauses = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 1, 1.5, 2, 2.5, 3};
    // Stops the test on a mismatch, as the loop below indexes both lists together.
    ASSERT_EQ(songNotes.size(), std::size(expected));
    for (std::size_t i = 0; i < songNotes.size(); ++i) {
        const Song& song = songNotes[i];
        SCOPED_TRACE(song.id);
        EXPECT_EQ(song.id, expected[i].first);
        EXPECT_EQ(song.notes.size(), expected[i].second);
        for (const SongNote& note : song.notes) {
            EXPECT_TRUE(noteKey(note.name)) << note.name;
            EXPECT_TRUE(pauses.contains(note.pause)) << note.pause;
        }
        // A song ends on a held note, so that the last marker stays a moment before it fades.
        EXPECT_GE(song.notes.back().pause, 2.5);
        // The pointer leads into the table itself, not to a copy.
        EXPECT_EQ(findSong(song.id), &song);
    }
    EXPECT_EQ(findSong("no_such_song"), nullptr);
}

TEST(SongNotes, KeysAreNumberedFromTheLeft) {
    EXPECT_EQ(noteKey("C"), 1);
    EXPECT_EQ(noteKey("B"), 7);
    EXPECT_EQ(noteKey("C_1"), 8);
    EXPECT_EQ(noteKey("C#"), std::nullopt);
    EXPECT_EQ(noteKey("c"), std::nullopt);
}

}  // namespace
}  // namespace plimble::music
