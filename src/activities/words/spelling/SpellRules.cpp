/*
 * Turns a zone number and a word into what a round of missing-sound spelling needs: the part left
 * out, the word with its gap, the sound keys, and a shuffled set of tiles. Dealing starts from the
 * zone's candidates, drops the answer and its partners, and puts the answer back once. The
 * functions keep no state between calls; only the dealing depends on chance, through the caller's
 * Random.
 */
#include "activities/words/spelling/SpellRules.h"

#include <algorithm>
#include <utility>

#include "engine/Random.h"
#include "formats/WordSounds.h"

namespace plimble::spelling {
namespace {

constexpr std::array<SpellZone, kZones> kZoneTable{{
    {"spellTitleBeginning", 5},
    {"spellTitleEnding", 5},
    {"spellTitleMiddle", 4},
    {"spellTitleBlends", 5},
}};

/// Letters and blends that a child hears alike, or mistakes for one another.
constexpr std::array<std::pair<const char*, const char*>, 7> kLetterPartners{
    {{"b", "d"}, {"g", "j"}, {"s", "z"}, {"v", "f"}, {"p", "b"}, {"p", "q"}, {"c", "k"}}};
constexpr std::array<std::pair<const char*, const char*>, 1> kBlendPartners{{{"sk", "sc"}}};

// Zone 0 counts as 1 and zone 9 as 4, so the table index and each switch on a zone stay in range.
int clampZone(int number) { return std::clamp(number, 1, kZones); }

}  // namespace

const SpellZone& zone(int number) { return kZoneTable[static_cast<std::size_t>(clampZone(number) - 1)]; }

std::string answerOf(int zone, const SpellEntry& entry) {
    if (clampZone(zone) == 1) return entry.file.substr(0, 1);
    return entry.sort;
}

// With "cat", zone 1 shows two spaces and "at", zone 2 "ca", and zone 3 "c", eight spaces and "t";
// in zone 4 "frog" becomes two spaces and "og". The limits on the substr positions matter for
// short words, since substr throws when it starts beyond the end.
std::string shownWord(int zone, const std::string& word) {
    switch (clampZone(zone)) {
        case 1: return "  " + word.substr(std::min<std::size_t>(1, word.size()));
        case 2: return word.substr(0, word.empty() ? 0 : word.size() - 1);
        case 3:
            if (word.size() < 2) return word;
            return word.substr(0, 1) + std::string(8, ' ') + word.substr(word.size() - 1);
        default: return "  " + word.substr(std::min<std::size_t>(2, word.size()));
    }
}

// Part "b" in zone 1 gives "b_sound", while the blend "sk" in zone 4 is its own key.
std::string soundKey(int zone, std::string_view part) {
    return clampZone(zone) == 4 ? std::string(part) : std::string(part) + "_sound";
}

std::vector<std::string> candidates(int zone) {
    switch (clampZone(zone)) {
        case 3: return {wordSounds::vowels.begin(), wordSounds::vowels.end()};
        case 4: return {wordSounds::blends.begin(), wordSounds::blends.end()};
        default: {
            std::vector<std::string> letters;
            for (char letter = 'a'; letter <= 'z'; ++letter) letters.emplace_back(1, letter);
            return letters;
        }
    }
}

// Pairs are read both ways, and a part may stand in several: "b" gives "d" and "p".
std::vector<std::string> partnersOf(int zone, std::string_view part) {
    std::vector<std::string> partners;
    const auto gather = [&](const auto& pairs) {
        for (const auto& [one, other] : pairs) {
            if (part == one) partners.emplace_back(other);
            if (part == other) partners.emplace_back(one);
        }
    };
    switch (clampZone(zone)) {
        case 1:
        case 2: gather(kLetterPartners); break;
        case 4: gather(kBlendPartners); break;
        default: break;
    }
    return partners;
}

std::vector<std::string> dealTiles(Random& random, int zone, const std::string& answer) {
    std::vector<std::string> pool = candidates(zone);
    random.shuffle(pool);
    const std::vector<std::string> partners = partnersOf(zone, answer);
    // One place is kept for the answer. The parameter hides the function zone(), hence the
    // qualified call.
    const std::size_t distractors = spelling::zone(zone).tiles - 1;
    std::vector<std::string> tiles;
    // If the candidates run out first, fewer tiles are dealt.
    for (const std::string& candidate : pool) {
        if (tiles.size() == distractors) break;
        if (candidate == answer || std::ranges::find(partners, candidate) != partners.end()) continue;
        tiles.push_back(candidate);
    }
    tiles.push_back(answer);
    // Without this second shuffle the answer would always be the last tile.
    random.shuffle(tiles);
    return tiles;
}

double tileLift(std::size_t letters) {
    if (letters <= 5) return 0;
    if (letters == 6) return 1;
    if (letters == 7) return 3;
    return 4;
}

// Five places are enough because no zone in the table deals more than five tiles.
std::array<Vec2, 5> tileSlots(double screenRatio) {
    if (screenRatio >= 1.5) return {{{250, 266}, {450, 330}, {270, 445}, {430, 556}, {270, 624}}};
    return {{{232, 281}, {415, 340}, {243, 462}, {387, 559}, {246, 653}}};
}

// With the clock at 0, second 14 brings a hint; with the clock at 8 only 6 seconds have passed,
// which is not more than 6, so the next chance is second 28.
bool hintDue(int second, int clock) {
    return second > 0 && second % kHintEverySeconds == 0 && second - clock > kHintQuietSeconds;
}

}  // namespace plimble::spelling
