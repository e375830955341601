/*
 * Holds the rules of odd one out apart from the screen: a zone number picks the table of sounds
 * and the clips, and drawQuestion() turns that table and the shuffled words into one question.
 * Zone numbers pass through zoneIn() before they choose anything.
 */
#include "activities/words/oddword/OddWordRules.h"

#include <algorithm>
#include <array>

#include "activities/words/lib/WordGamesData.h"
#include "engine/Random.h"
#include "formats/WordSounds.h"

namespace plimble::oddWord {
namespace {

constexpr std::array<std::array<std::string_view, 3>, 2> kAlike{{{"c", "k", "q"}, {"sc", "sk", ""}}};

// A number outside 1 to kZones counts as zone 1: both 0 and 5 give the beginning sounds.
int zoneIn(int zone) { return zone >= 1 && zone <= kZones ? zone : 1; }

}  // namespace

std::span<const std::string_view> soundsOf(int zone) { return wordSounds::oddSounds(zoneIn(zone)); }

std::string_view instructionOf(int zone) {
    switch (zoneIn(zone)) {
        case 2: return "oddball-end-sounds.mp3";
        case 3: return "oddball-vowels.mp3";
        default: return "oddball-beg-sounds.mp3";
    }
}

std::vector<std::string> hintOf(int zone, std::string_view sound) {
    zone = zoneIn(zone);
    // The last zone looks its sound up as it stands, the others with a suffix, so "b" becomes
    // "b_sound". A sound without a clip leaves the middle entry empty, which the caller has to
    // skip.
    const std::string key = zone == kZones ? std::string{sound} : std::string{sound} + "_sound";
    const std::string middle = wordGamesData::letterSound(key).value_or("");
    switch (zone) {
        case 2: return {"threewordshave.mp3", middle, "soundatend.mp3"};
        case 3: return {"threewordshave.mp3", middle, "soundinmiddle.mp3"};
        default: return {"threewordsstart.mp3", middle, "onedoesnot.mp3"};
    }
}

bool soundsAlike(std::string_view one, std::string_view other) {
    if (one == other) return true;
    return std::ranges::any_of(kAlike, [&](const auto& group) {
        return std::ranges::find(group, one) != group.end() && std::ranges::find(group, other) != group.end();
    });
}

OddQuestion drawQuestion(Random& random, std::vector<OddItem>& items, int zone) {
    const std::span<const std::string_view> table = soundsOf(zone);
    std::vector<std::string_view> sounds(table.begin(), table.end());
    wordGamesData::shuffle(random, sounds);
    wordGamesData::shuffle(random, items);
    OddQuestion question{.sound = std::string{random.pick(sounds)}};
    // One pass fills both parts. If "c" is shared, "c" words are taken until there are three, a
    // "k" word is passed over, and the first "b" word becomes the odd one. Too few words leave
    // same short or odd unset.
    for (const OddItem& item : items) {
        if (item.sort == question.sound) {
            if (question.same.size() < kSameWords) question.same.push_back(item);
        } else if (!question.odd && !soundsAlike(item.sort, question.sound)) {
            question.odd = item;
        }
    }
    return question;
}

}  // namespace plimble::oddWord
