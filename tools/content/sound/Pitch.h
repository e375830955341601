#pragma once

#include <string_view>
#include <vector>

namespace plimble::content {

/// Pitches are MIDI keys: semitones, with middle C at 60.
constexpr int kOctave = 12;

/// Reads a note such as "c4" (middle C), "f#5" or "bb3".
int parseKey(std::string_view word);

/// The key that strikes a drum such as "kick" in the standard kit.
int parseDrum(std::string_view word);

struct Chord {
    int root = 0;                ///< Semitones above C.
    std::vector<int> intervals;  ///< Semitones above the root: itself, its third, its fifth and perhaps its seventh.

    bool operator==(const Chord&) const = default;
};

/// Reads a chord such as "C", "F#m", "Bb7", "Dm7", "Ebmaj7" or "Gsus".
Chord parseChord(std::string_view word);

}  // namespace plimble::content
