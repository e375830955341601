#pragma once

#include <string>
#include <vector>

#include "content/sound/Phrase.h"
#include "content/sound/Sound.h"

namespace plimble::content {

/// The narrator's voice: one sound for each phrase, trimmed and levelled so that they can be chained.
///
/// Each call starts the `festival` program, which takes a second, so ask for many phrases at once. A phrase sounds the
/// same whatever it is batched with. Throws if the program or its voice is missing. Safe on any thread.
std::vector<Sound> speak(const std::vector<Phrase>& phrases);

/// The MP3 files, as bytes, of the narrator saying each of some names or words (marked up as for `parsePhrase`). A job
/// that calls it adds `plan.code("sound")` to its key.
std::vector<std::string> speakToMp3(const std::vector<std::string>& texts);

}  // namespace plimble::content
