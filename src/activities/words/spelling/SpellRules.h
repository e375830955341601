#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Geometry.h"

namespace plimble {

class Random;

/// A word of the spelling pack: the word, which also names its picture and its clip, and the part that is left out.
struct SpellEntry {
    std::string file;
    std::string sort;

    static void fields(auto& self, auto&& field) {
        field("file", self.file);
        field("sort", self.sort);
    }
};

namespace spelling {

inline constexpr int kZones = 4;
/// Every fifth word brings a celebration.
inline constexpr int kWordsPerCelebration = 5;
inline constexpr int kHintEverySeconds = 14;
inline constexpr int kHintQuietSeconds = 6;

/// The zones from 1: the key of the title, and how many tiles each word is offered.
struct SpellZone {
    const char* title;
    std::size_t tiles;
};
const SpellZone& zone(int number);

/// The part of the word that the child puts back: its first letter in zone 1, else the entry's `sort`.
std::string answerOf(int zone, const SpellEntry& entry);
/// The word with the gap left as spaces, as it is shown.
std::string shownWord(int zone, const std::string& word);
/// What a tile or the gap says, as a key of the letter sounds: a letter's sound, or the blend.
std::string soundKey(int zone, std::string_view part);
/// The letters or blends of a zone, in order.
std::vector<std::string> candidates(int zone);
/// The parts that sound too like `part` to be offered beside it in a zone.
std::vector<std::string> partnersOf(int zone, std::string_view part);
/// The tiles of a word: the answer and the distractors, shuffled; none sounds like the answer.
std::vector<std::string> dealTiles(Random& random, int zone, const std::string& answer);

/// How far above the gap a tile stands in it, by the length of the word.
double tileLift(std::size_t letters);
/// The five places of the tiles, on the 1200-wide design, by the screen's shape.
std::array<Vec2, 5> tileSlots(double screenRatio);

/// The idle hint: whether the stopwatch's second `second` brings one, when the hint clock was last reset at `clock`.
bool hintDue(int second, int clock);

}  // namespace spelling
}  // namespace plimble
