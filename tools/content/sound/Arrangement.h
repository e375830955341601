#pragma once

#include <vector>

#include "content/sound/Band.h"
#include "content/sound/Score.h"

namespace plimble::content {

/// A score written out note by note.
struct Arrangement {
    std::vector<Musician> players;
    Seconds length = 0;
};

/// Fits each accompanist's pattern to the chords, and closes on the last chord, held.
Arrangement arrange(const Score& score);

/// The finished track.
Sound record(const Score& score);

/// The score played once as a loop: its end runs on into its start with no step, and the notes that ring past its end
/// sound again under its start.
Sound recordLoop(const Score& score);

}  // namespace plimble::content
