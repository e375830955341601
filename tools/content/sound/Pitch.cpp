/*
 * Reads the names of notes, drums and chords as numbers of semitones. Notes and chords both start
 * with `takePitch`, which shortens the word it is given, so that the caller finds only an octave
 * or a chord's kind left over. A word that cannot be read throws with the whole word in the
 * message.
 */
#include "content/sound/Pitch.h"

#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

namespace plimble::content {
namespace {

// Keyed by what follows the root, so a bare "C" finds the empty key, the major chord.
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
};

const std::map<std::string_view, int> kDrums = {
    {"kick", 36},      {"rim", 37},        {"snare", 38},      {"clap", 39},         {"hat", 42},    {"low-tom", 45},
    {"ride", 51},      {"tambourine", 54}, {"high-conga", 63}, {"low-conga", 64},    {"claves", 75}, {"high-block", 76},
    {"low-block", 77}, {"triangle", 81},   {"shaker", 82},     {"sleigh-bells", 83},
};

/// Takes a letter and its sharp or flat off the front of a word. `scale` has each letter at its semitone above C.
std::optional<int> takePitch(std::string_view& word, std::string_view scale) {
    if (word.empty() || scale.find(word.front()) == std::string_view::npos) return {};
    // The place in `scale` is the semitone: the spaces stand for the black keys, so "f" is at 5.
    const int natural = static_cast<int>(scale.find(word.front()));
    word.remove_prefix(1);
    // The letter is already gone, so in "bb3" the second "b" is a flat: 11 - 1 = 10. The result is
    // not wrapped: "cb" gives -1 and "b#" gives 12.
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (accidental != 0) word.remove_prefix(1);
    return natural + accidental;
}

}  // namespace

int parseKey(std::string_view word) {
    std::string_view octave = word;
    const auto pitch = takePitch(octave, "c d ef g a b");
    if (!pitch || octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
        throw std::runtime_error(fmt::format("\"{}\" is not a note", word));
    }
    // "c4" is (4 + 1) * 12 + 0 = 60. An accidental may cross into the next octave: "b#3" is 48 +
    // 12 = 60 too.
    return (octave[0] - '0' + 1) * kOctave + *pitch;
}

int parseDrum(std::string_view word) {
    const auto drum = kDrums.find(word);
    if (drum == kDrums.end()) throw std::runtime_error(fmt::format("unknown drum \"{}\"", word));
    return drum->second;
}

Chord parseChord(std::string_view word) {
    std::string_view suffix = word;
    const auto root = takePitch(suffix, "C D EF G A B");
    const auto kind = kChordKinds.find(suffix);
    // Both checks are needed: "m" alone is a known kind but has no root.
    if (!root || kind == kChordKinds.end()) throw std::runtime_error(fmt::format("\"{}\" is not a chord", word));
    // Brings the root back to 0 to 11: "Cb" goes from -1 to 11 and "B#" from 12 to 0.
    return {(*root + kOctave) % kOctave, kind->second};
}

}  // namespace plimble::content
