#pragma once

#include <string>
#include <vector>

#include "content/sound/Sound.h"

namespace plimble::content {

struct Note {
    Seconds start = 0;
    Seconds length = 0;
    int key = 0;
    int velocity = 100;  ///< How hard it is struck, up to 127.
};

/// What one musician plays.
struct Musician {
    /// A preset of the Fluid sound fonts, in lower case with hyphens: "steel-drums", "dog", "standard" (the drum kit).
    std::string instrument;
    /// How loud the player is beside the others, however loud the instrument was recorded.
    Decibels level = 0;
    /// From -1, left, to 1, right.
    double pan = 0;
    std::vector<Note> notes;
};

/// Records the players together for `length`, in stereo, in a small room. Throws for an unknown instrument or a missing
/// sound font. Safe on any thread.
Sound perform(const std::vector<Musician>& players, Seconds length);

}  // namespace plimble::content
