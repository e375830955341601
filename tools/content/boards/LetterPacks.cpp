/*
 * Adds the levels.json of two tracing packs to the plan. The first has fixed fields and no list of
 * levels; the second is built from a text file of words, zone by zone. readZones judges the
 * spelling, then planWriteWords asks the plan for the pictures and sounds each word needs. Those
 * answers are used at once, so whatever makes these files must be in the plan before
 * planLetterPacks runs.
 */
#include "content/boards/LetterPacks.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/sound/Statement.h"

namespace plimble::content {

namespace {

using nlohmann::json;

/// The versions of the packs in the app's catalogue.
constexpr int kTraceVersion = 3;
constexpr int kWriteVersion = 1;
/// The longest word that fits across the board at the size its letters are drawn.
constexpr std::size_t kLongestWord = 6;

struct WordZone {
    std::string name;  ///< of its picture in res/words/ and of its spoken name among the buttons' sounds
    std::vector<std::string> words;
};

// A "zone" line opens a zone, and any other line adds its words to the zone opened last. The word
// "zone" can therefore not come first on a line of words, though it may stand later in one.
std::vector<WordZone> readZones(const std::string& name, const std::string& text) {
    std::vector<WordZone> zones;
    readStatements({name, text}, [&](const Statement& line) {
        if (line.keyword == "zone") {
            zones.push_back({line.word(0, "the zone's name"), {}});
            return;
        }
        if (zones.empty()) throw std::runtime_error("a word comes before any zone");
        // The reader splits off the first token of a line as its keyword. On a line of words that
        // token is a word too, so "cat dog sun" is joined again from "cat" and the other two.
        std::vector<std::string> words{line.keyword};
        words.insert(words.end(), line.words.begin(), line.words.end());
        for (const std::string& word : words) {
            // Each letter is one that can be traced, and the word names its picture's file.
            if (word.empty() || word.size() > kLongestWord ||
                !std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; })) {
                throw std::runtime_error(
                    fmt::format("\"{}\" is not a word of 1 to {} small letters", word, kLongestWord));
            }
            zones.back().words.push_back(word);
        }
    });
    return zones;
}

void planTraceABC(Plan& plan) {
    const json data{{"version", kTraceVersion},   {"pack_name", "TraceABC"}, {"pack_type", "TraceABC"},
                    {"scene_type", "standalone"}, {"isPreloadedPack", true}, {"assets", json::array()}};
    // No input file stands behind this pack, so this source file is named as its origin.
    plan.addText(plan.nameOf(plan.folders().code / "boards/LetterPacks.cpp"), "res/packs/TraceABC/levels.json",
                 data.dump());
}

void planWriteWords(Plan& plan) {
    const fs::path file = plan.folders().sources / "boards/writewords.txt";
    const std::string name = plan.nameOf(file);
    const std::vector<WordZone> zones = readZones(name, readFile(file));
    // The first zone is read below without another check, so there must be one.
    if (zones.empty()) throw Error(name, "the pack needs a zone of words");

    json data{{"version", kWriteVersion},  {"pack_name", "WriteWords"},
              {"pack_type", "WriteWords"}, {"scene_type", "standalone"},
              {"isPreloadedPack", true},   {"num_levels_per_size", zones.front().words.size()},
              {"assets", json::array()}};
    for (const WordZone& zone : zones) {
        // The pack states one number of levels for every zone, taken from the first.
        if (zone.words.size() != zones.front().words.size()) {
            throw Error(name, "every zone needs as many words as the others");
        }
        for (const std::string& made : {"res/words/" + zone.name + ".png", "res/sound/buttons/" + zone.name + ".mp3"}) {
            if (!plan.makes(made)) throw Error(name, fmt::format("the zone \"{}\" needs {}", zone.name, made));
        }
        for (const std::string& word : zone.words) {
            // The word shows its picture in the corner and is said when it is shown.
            for (const std::string& made :
                 {"res/words/Sprites/" + word + ".png", "res/sound/words/Words/" + word + ".mp3"}) {
                if (!plan.makes(made)) throw Error(name, fmt::format("\"{}\" needs {}", word, made));
            }
            for (const char letter : word) {
                const std::string image = fmt::format("res/words/lower/{}.png", letter);
                if (!plan.makes(image)) throw Error(name, fmt::format("\"{}\" needs {}, to be traced", word, image));
            }
        }
        // The two lists run in parallel: entry 0 of "levels" holds the words of entry 0 of
        // "zones". The first push_back turns the missing entry into an array.
        data["zones"].push_back(json::array({zone.name}));
        data["levels"].push_back(zone.words);
    }
    plan.addText(name, "res/packs/WriteWords/levels.json", data.dump());
}

}  // namespace

void planLetterPacks(Plan& plan) {
    planTraceABC(plan);
    planWriteWords(plan);
}

}  // namespace plimble::content
