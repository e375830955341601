/*
 * Turns the word lists into the level files of four word games, then plans the recycling pack.
 * Every list goes through readZones, which follows the zones and hands the other lines to a
 * callback of the game; the callback checks each word against a shared WordBank and appends to the
 * JSON array of its zone. Zones are numbered from 1 in the lists and in most of the code, while
 * arrays are indexed by zone - 1. Level data is added to the plan only after the whole list has
 * been read and checked, so a bad line throws before that game's levels are planned.
 */
#include "content/words/WordsStage.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/sound/Statement.h"
#include "content/svg/ArtFile.h"
#include "content/words/SortWastePack.h"
#include "formats/WordSounds.h"

namespace plimble::content {

namespace {

using nlohmann::json;

constexpr int kPackVersion = 1;
// Also the size of the arrays and the highest zone number that a list may use. The level arrays
// are written out as four empty arrays and missingPart has a case for each zone, so those must
// change with it.
constexpr int kZones = 4;
// Joined with a word and an ending to ask the plan for a file, so these folders must match the
// output paths of the pictures and clips exactly.
constexpr const char* kPicturesFolder = "res/words/Sprites/";
constexpr const char* kClipsFolder = "res/sound/words/Words/";

/// The zones of every word pack, as the zone page shows them: a picture in res/words/ that is also the name of its
/// spoken title among the buttons' sounds, and the key of its name.
constexpr std::array<const char*, kZones> kZoneNames{"zoneBeginning", "zoneEnding", "zoneMiddle", "zoneBlends"};

// Counted for each sound within its zone, not over the whole pack.
constexpr std::size_t kLeastOddWords = 3;

/// The spelling game shows a word in large letters beside its picture; the slingshot has twelve targets, two of
/// them stars at least.
constexpr std::size_t kLongestSpelling = 7;
constexpr std::size_t kLongestSlingshotWord = 10;

/// A set has two or three bins, and each sound of it enough pictures to fill its bin.
constexpr std::size_t kSortCap = wordSounds::kMostInBin;

// Compares with the ASCII letters only, so capitals, accents, digits and hyphens are refused, as
// is the empty word.
bool isPlainWord(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
}

// In a line that is only a list of words the first one is parsed as the keyword, so it is put back
// in front here.
std::vector<std::string> wordsOf(const Statement& line) {
    std::vector<std::string> words{line.keyword};
    words.insert(words.end(), line.words.begin(), line.words.end());
    return words;
}

/// The word pictures as the art stage draws them, and the spoken words as the sound stage says them.
class WordBank {
public:
    // The sizes are copied out, so the kit and the parsed art can go when the constructor ends.
    // The plan is kept by reference and must outlive the bank.
    explicit WordBank(Plan& plan) : plan_(plan) {
        Kit kit(plan);
        const ArtFile art(kit, plan.folders().sources / "art/words/sprites.xml");
        for (const pugi::xml_node picture : art.root().children("image")) {
            sizes_[picture.attribute("id").value()] = {picture.attribute("width").as_int(),
                                                       picture.attribute("height").as_int()};
        }
    }

    /// Throws unless the word has its picture and its clip.
    void check(const std::string& word) const {
        // A word needs both an image in the art source, for its size, and a planned picture file.
        if (!sizes_.contains(word) || !plan_.makes(kPicturesFolder + word + ".png")) {
            throw std::runtime_error(fmt::format("\"{}\" has no picture in art/words/sprites.xml", word));
        }
        if (!plan_.makes(kClipsFolder + word + ".mp3")) {
            throw std::runtime_error(fmt::format("\"{}\" is not spoken in sound/speech/words.txt", word));
        }
    }

    // Meant for a word that has passed check(); for an unknown one at() throws an exception that
    // does not name it.
    std::pair<int, int> sizeOf(const std::string& word) const { return sizes_.at(word); }

private:
    Plan& plan_;
    std::map<std::string, std::pair<int, int>> sizes_;
};

/// Reads "zone N" lines, which must come in order from 1, and hands every other line over with its zone.
void readZones(const Plan& plan, const fs::path& file, const std::function<void(int zone, const Statement& line)>& read,
               const std::function<void(int zone, const Statement& line)>& opened = nullptr) {
    // 0 means that no zone has been opened yet.
    int zone = 0;
    readStatements({plan.nameOf(file), readFile(file)}, [&](const Statement& line) {
        if (line.keyword == "zone") {
            const int next = static_cast<int>(parseNumber(line.word(0, "zone"), 1, kZones));
            // Zones can be neither skipped nor repeated: after "zone 1" only "zone 2" will do.
            if (next != zone + 1) throw std::runtime_error(fmt::format("zone {} comes after zone {}", next, zone));
            zone = next;
            // The callback gets the whole line, so a list can carry more words after the zone's
            // number.
            if (opened) opened(zone, line);
            return;
        }
        if (zone == 0) throw std::runtime_error("a word comes before any zone");
        read(zone, line);
    });
    // As zones come strictly in order, the last number is also how many there were. This catches a
    // list that ends early or has no zone at all.
    if (zone != kZones) throw Error(plan.nameOf(file), fmt::format("the pack has {} zones of {}", zone, kZones));
}

json zonesOfPacks() {
    json zones = json::array();
    // Each zone becomes an array of two texts, such as ["zoneEnding", "zoneEndingText"].
    for (const char* name : kZoneNames) zones.push_back({name, std::string(name) + "Text"});
    return zones;
}

// Builds what all the word packs have in common. Without a number of levels per zone the key is
// left out altogether, not written as null.
json packData(const std::string& name, json levels, std::optional<int> levelsPerZone) {
    json data{{"version", kPackVersion},    {"pack_name", name},       {"pack_type", name},
              {"scene_type", "standalone"}, {"isPreloadedPack", true}, {"zones", zonesOfPacks()},
              {"levels", std::move(levels)}};
    if (levelsPerZone) data["num_levels_per_size"] = *levelsPerZone;
    return data;
}

void addPackData(Plan& plan, const fs::path& file, const json& data) {
    // The folder comes from the pack's own name in the data, so the two cannot differ.
    plan.addText(plan.nameOf(file), fmt::format("res/packs/{}/levels.json", data.at("pack_name").get<std::string>()),
                 data.dump());
}

/// The same number of levels in every zone, which the level pages count against.
int levelsPerZone(const fs::path& file, const json& levels) {
    // Takes the first zone as the measure, so the array must hold at least one zone; the callers
    // pass four.
    const std::size_t count = levels.front().size();
    for (const json& zone : levels) {
        if (zone.size() != count) throw Error(file.filename().string(), "every zone needs as many levels as the first");
    }
    return static_cast<int>(count);
}

void planFindOddWord(Plan& plan, const WordBank& bank) {
    const fs::path file = plan.folders().sources / "words/FindOddWord.txt";
    // One array per zone, made up front so that a zone's levels can be appended by index.
    json levels = json::array({json::array(), json::array(), json::array(), json::array()});
    std::array<std::map<std::string, std::size_t>, kZones> counts;
    // A line such as "sh: ship shell" gives one entry for each word, all with the sound "sh",
    // provided that the zone has that sound. The same sound may go on in a later line, as its
    // count is added up.
    readZones(plan, file, [&](int zone, const Statement& line) {
        if (!line.keyword.ends_with(':')) throw std::runtime_error("a line is a sound, a colon and its words");
        const std::string sound = line.keyword.substr(0, line.keyword.size() - 1);
        const std::span<const std::string_view> sounds = wordSounds::oddSounds(zone);
        if (std::ranges::find(sounds, sound) == sounds.end()) {
            throw std::runtime_error(fmt::format("\"{}\" is none of the sounds of zone {}", sound, zone));
        }
        for (const std::string& word : line.words) {
            bank.check(word);
            levels[zone - 1].push_back({{"file", word}, {"sort", sound}});
            ++counts[zone - 1][sound];
        }
    });
    // Goes through the sounds that the zone should have, not those that were read, so a sound
    // without any line counts as 0 and is reported.
    for (int zone = 1; zone <= kZones; ++zone) {
        for (const std::string_view sound : wordSounds::oddSounds(zone)) {
            if (counts[zone - 1][std::string{sound}] < kLeastOddWords) {
                throw Error(plan.nameOf(file), fmt::format("the sound \"{}\" of zone {} needs {} words or more", sound,
                                                           zone, kLeastOddWords));
            }
        }
    }
    // The zone page starts the game at once: a zone is the pack's one level of it.
    addPackData(plan, file, packData("FindOddWord", std::move(levels), 1));
}

/// The part of a word that the spelling game leaves out in a zone.
std::string missingPart(int zone, const std::string& word) {
    // For "cat" zone 1 leaves out "c", zone 2 "t" and zone 3 "a"; zone 4 takes the first two
    // letters, which must be one of the blends. The word must not be empty, or size() - 1 would
    // wrap round; readWordLevels sees to that before it calls.
    switch (zone) {
        case 1: return word.substr(0, 1);
        case 2: return word.substr(word.size() - 1);
        case 3:
            if (word.size() != 3) throw std::runtime_error(fmt::format("\"{}\" has not three letters", word));
            return word.substr(1, 1);
        default:
            if (std::ranges::find(wordSounds::blends, word.substr(0, 2)) == wordSounds::blends.end()) {
                throw std::runtime_error(fmt::format("\"{}\" opens with none of the blends", word));
            }
            return word.substr(0, 2);
    }
}

/// The levels of a pack whose lines are words: each word, checked, becomes what `levelOf` makes of it.
json readWordLevels(const Plan& plan, const fs::path& file, const WordBank& bank, std::size_t longest,
                    const std::function<json(int zone, const std::string& word)>& levelOf) {
    json levels = json::array({json::array(), json::array(), json::array(), json::array()});
    readZones(plan, file, [&](int zone, const Statement& line) {
        // A line's words all count alike, so line breaks within a zone have no meaning. Only a
        // line that begins with "zone" is read differently.
        for (const std::string& word : wordsOf(line)) {
            if (!isPlainWord(word) || word.size() > longest) {
                throw std::runtime_error(fmt::format("\"{}\" is no word of {} small letters at most", word, longest));
            }
            // Form and length are tested before the bank is asked, and `levelOf` gets only words
            // that passed both, which missingPart depends on.
            bank.check(word);
            levels[zone - 1].push_back(levelOf(zone, word));
        }
    });
    return levels;
}

void planSpellWords(Plan& plan, const WordBank& bank) {
    const fs::path file = plan.folders().sources / "words/SpellWords.txt";
    // Each level holds the word and the part to fill in. missingPart can still refuse a word for
    // its zone, which stops the planning.
    json levels = readWordLevels(plan, file, bank, kLongestSpelling, [](int zone, const std::string& word) {
        return json{{"file", word}, {"sort", missingPart(zone, word)}};
    });
    // Counted in a statement of its own, before the levels are moved away: the order in which a
    // call's arguments are evaluated is not fixed.
    const int perZone = levelsPerZone(file, levels);
    addPackData(plan, file, packData("SpellWords", std::move(levels), perZone));
}

void planSlingshot(Plan& plan, const WordBank& bank) {
    const fs::path file = plan.folders().sources / "words/Slingshot.txt";
    // A level is just the word as a text, not an object as in the other games. The zones may
    // differ in length here, since levelsPerZone is not asked.
    json levels = readWordLevels(plan, file, bank, kLongestSlingshotWord,
                                 [](int, const std::string& word) { return json(word); });
    // Started without a zone page, it plays the zone that the child chose last in another word pack.
    addPackData(plan, file, packData("Slingshot", std::move(levels), std::nullopt));
}

// Builds two things from one list: the sets of sounds, which are the levels, and for each zone a
// file with the pictures to sort. Sound lines fill the items and counts, and "set" lines then draw
// on those counts, so a zone lists its sounds before the sets that use them.
void planSortWords(Plan& plan, const WordBank& bank) {
    const fs::path file = plan.folders().sources / "words/SortWords.txt";
    json levels = json::array({json::array(), json::array(), json::array(), json::array()});
    std::array<std::string, kZones> itemFiles;
    std::array<json, kZones> items;
    std::array<std::map<std::string, std::size_t>, kZones> counts;
    // Kept by zone, because all of a zone's words share one item file; the same word may come
    // again in another zone.
    std::array<std::set<std::string>, kZones> pictures;
    readZones(
        plan, file,
        [&](int zone, const Statement& line) {
            auto& count = counts[zone - 1];
            if (line.keyword == "set") {
                if (line.words.size() < 2 || line.words.size() > 3) {
                    throw std::runtime_error("a set has two or three sounds");
                }
                json set = json::array();
                for (const std::string& sound : line.words) {
                    // Checked as the line is read, so words that follow later do not help. A sound
                    // that was never listed counts as 0 and is refused in the same way.
                    if (count[sound] < kSortCap) {
                        throw std::runtime_error(fmt::format("\"{}\" needs {} pictures before a set", sound, kSortCap));
                    }
                    set.push_back({{"letter", sound}, {"sort", sound}});
                }
                levels[zone - 1].push_back(std::move(set));
                return;
            }
            if (!line.keyword.ends_with(':')) throw std::runtime_error("a line is a sound and its words, or a set");
            const std::string sound = line.keyword.substr(0, line.keyword.size() - 1);
            // A sound has one line in each zone, unlike in the odd-one-out list; a second line for
            // it is refused rather than added to the first.
            if (!isPlainWord(sound) || count.contains(sound)) {
                throw std::runtime_error(fmt::format("\"{}\" is no new sound", sound));
            }
            for (const std::string& word : line.words) {
                bank.check(word);
                // insert tells whether the word is new to the zone. With "sun" under both "s:" and
                // "n:" a child could rightly put it in either bin, so the second one throws; a
                // word repeated within a line does too.
                if (!pictures[zone - 1].insert(word).second) {
                    throw std::runtime_error(fmt::format("\"{}\" would fit two bins", word));
                }
                const auto [width, height] = bank.sizeOf(word);
                items[zone - 1].push_back({{"sort", sound},
                                           {"file", word + ".png"},
                                           {"width", width},
                                           {"height", height},
                                           {"audio", word + ".mp3"}});
                ++count[sound];
            }
        },
        [&](int zone, const Statement& line) { itemFiles[zone - 1] = line.word(1, "the name of the item file"); });
    // The levels are sets here, so every zone needs the same number of sets, however many pictures
    // each has.
    const int perZone = levelsPerZone(file, levels);
    // Counts from 0, unlike the zones of the list. Each name has been set by now, since readZones
    // throws unless all the zones were opened.
    for (int zone = 0; zone < kZones; ++zone) {
        plan.addText(plan.nameOf(file), fmt::format("res/packs/SortWords/data/{}.json", itemFiles[zone]),
                     items[zone].dump());
    }
    addPackData(plan, file, packData("SortWords", std::move(levels), perZone));
}

}  // namespace

// The bank reads the art once and serves the four games. The recycling pack does without it, as it
// has its own pictures and speech.
void planWords(Plan& plan) {
    const WordBank bank(plan);
    planFindOddWord(plan, bank);
    planSpellWords(plan, bank);
    planSlingshot(plan, bank);
    planSortWords(plan, bank);
    planSortWastePack(plan);
}

}  // namespace plimble::content
