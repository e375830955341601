#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/sound/Sound.h"

namespace plimble::content {

/// What a speech recogniser hears in a clip of the voice, to tell whether a word or a sound comes across. The
/// recogniser is a program of its own, which `scripts/setup --tests` installs; each call starts it once.
///
/// The words, one of the candidates, as the recogniser's dictionary spells them; several words where a candidate has
/// several. Throws if the recogniser cannot run, or does not know a candidate.
std::string heardWords(const Sound& clip, const std::vector<std::string>& candidates);

/// The phonemes, in the dictionary's capitals and without the silences: "S", "B AH".
std::string heardPhonemes(const Sound& clip);

/// The words, in lower case, out of the recogniser's whole dictionary, or none: for a line of a story, where any word
/// may come.
std::string heardFreely(const Sound& clip);

/// The words of a line of text as the recogniser spells them: in lower case, without punctuation, a hyphen parting two.
std::vector<std::string> spokenWords(std::string_view text);

/// How many words must be put in, taken out or changed to make the one list the other.
std::size_t wordDistance(const std::vector<std::string>& said, const std::vector<std::string>& heard);

/// The length, the peak and the loudness of the whole clip, as a line to read.
std::string measured(const Sound& clip);

}  // namespace plimble::content
