/*
 * Looks up keys and songs by exact name in the header's constant tables.
 */
#include "activities/music/SongNotes.h"

#include <algorithm>

namespace plimble::music {

std::optional<int> noteKey(std::string_view name) {
    const auto found = std::ranges::find(kNoteNames, name);
    if (found == kNoteNames.end()) return {};
    // Keys count from 1: "E" is found at index 2 and gives 3.
    return static_cast<int>(found - kNoteNames.begin()) + 1;
}

const Song* findSong(std::string_view id) {
    const auto found = std::ranges::find(songNotes, id, &Song::id);
    return found == songNotes.end() ? nullptr : &*found;
}

}  // namespace plimble::music
