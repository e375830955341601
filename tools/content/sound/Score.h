#pragma once

#include <string>
#include <vector>

#include "content/sound/Pitch.h"
#include "content/sound/Statement.h"

namespace plimble::content {

/// Something that sounds for a stretch of a section or of a bar. Times are in bars.
template <typename What>
struct Span {
    double start = 0;
    double length = 0;
    What what;

    double end() const { return start + length; }
};

/// Some bars of tune with their chords.
struct Section {
    std::vector<Span<Chord>> chords;
    std::vector<Span<int>> melody;
    int chordBars = 0;
    int melodyBars = 0;
};

/// What an accompanist strikes: one note of the present chord, or all of it.
enum class Stroke { Root, Third, Fifth, Octave, Whole };

/// One accompanist, who plays the same pattern in every bar.
struct Accompanist {
    enum class Role { Bass, Chord, Drum };

    Role role = Role::Bass;
    std::string instrument;
    std::vector<Span<Stroke>> pattern;
};

using Style = std::vector<Accompanist>;

/// One playing of a section. The first lead carries the tune and the others double it.
struct Passage {
    Section section;
    Style style;
    std::vector<std::string> leads;
};

struct Score {
    double tempo = 120;  ///< Beats a minute.
    int beats = 4;       ///< In a bar.
    double swing = 0.5;  ///< The share of a beat that its first half takes.
    std::vector<Passage> passages;
};

/// Throws an Error with the line and the reason.
Score parseScore(const Source& source);

}  // namespace plimble::content
