/*
 * Checks the data of the word games: the pictures and spoken words behind their lists, the shape
 * of each pack and the spelling rules of its zones. The zones are matched by position throughout:
 * first sound, last sound, middle vowel and opening blend. kOddSounds, sortItems() and the small
 * arrays indexed by `zone` all follow that order, so it must change in all of them together. The
 * last test covers the recycling pack, which has a folder and a layout of its own.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Built.h"
#include "content/raster/Bitmap.h"
#include "content/raster/ImageFile.h"

namespace plimble::content {
namespace {

using nlohmann::json;

// Has to stand above kOddSounds, which copies it as its fourth zone: globals of one file are
// initialised from top to bottom. The spelling words must cover exactly this list too.
const std::vector<std::string> kBlends{"bl", "br", "ch", "cl", "cr", "dr", "fl", "fr", "gl", "gr", "pl", "pr",
                                       "sc", "sk", "sl", "sp", "sh", "st", "sw", "tr", "th", "wh", "tw"};

// y is not among them, so a word such as "fly" counts as having no vowel.
const std::set<char> kVowels{'a', 'e', 'i', 'o', 'u'};

/// The sounds from which the odd-one-out game draws, zone by zone.
const std::vector<std::vector<std::string>> kOddSounds{
    {"b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "n", "p", "q", "r", "s", "t", "v", "w", "y", "z"},
    {"x", "t", "d", "g", "l", "k", "s", "b", "f", "m", "n", "p"},
    {"a", "e", "i", "o", "u"},
    kBlends};

/// Letters that open with the same sound: a picture of one is never the odd one among pictures of another.
bool soundAlike(const std::string& a, const std::string& b) {
    // Maps a sound to one name for its family: c, k and q become k, sc and sk become sk, and the
    // rest stand for themselves. So c and k are alike, but k and sk are not.
    const auto family = [](const std::string& sound) -> std::string {
        if (sound == "c" || sound == "k" || sound == "q") return "k";
        if (sound == "sc" || sound == "sk") return "sk";
        return sound;
    };
    return family(a) == family(b);
}

// For packs under res/packs; the recycling pack lies under packs and is read directly by its test.
json packData(const std::string& pack) { return readJson(built("res/packs/" + pack + "/levels.json")); }

/// Every word that a level of a pack names, by zone.
std::vector<std::vector<std::string>> wordsOf(const std::string& pack) {
    std::vector<std::vector<std::string>> zones;
    const json data = packData(pack);
    for (const json& zone : data["levels"]) {
        zones.emplace_back();
        // A level is either the bare word or an object that has the word under "file".
        for (const json& level : zone) zones.back().push_back(level.is_string() ? level : level["file"]);
    }
    return zones;
}

// One list of items per zone. The order of the files is the order of the zones in SortWords'
// levels, which the sorting test relies on.
std::vector<json> sortItems() {
    std::vector<json> zones;
    for (const char* file : {"beginningsounds", "endingsounds", "middlesounds", "blendsplus"})
        zones.push_back(readJson(built(std::string("res/packs/SortWords/data/") + file + ".json")));
    return zones;
}

TEST(WordPacks, EveryWordOfEveryListHasItsPictureAndItsSpokenWord) {
    // Words used by several packs or zones are checked once.
    std::set<std::string> words;
    for (const char* pack : {"FindOddWord", "SpellWords", "Slingshot"}) {
        for (const auto& zone : wordsOf(pack)) words.insert(zone.begin(), zone.end());
    }
    for (const json& zone : sortItems()) {
        for (const json& item : zone) {
            const std::string file = item["file"];
            // The name up to its first dot is the word: "cat.png" must go with "cat.mp3".
            EXPECT_EQ(item["audio"].get<std::string>(), file.substr(0, file.find('.')) + ".mp3");
            words.insert(file.substr(0, file.find('.')));
        }
    }
    // Keeps the loop below from passing on empty or nearly empty lists.
    ASSERT_GT(words.size(), 150U);
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        const std::string picture = "res/words/Sprites/" + word + ".png";
        // Ends the test at the first word without a picture, before Bitmap::load is asked for it.
        ASSERT_TRUE(fs::exists(built(picture)));
        const Bitmap image = Bitmap::load(built(picture));
        // Shown at 0.4 it fits a box of 128; the spelling game shows it as it is.
        EXPECT_EQ(image.width(), 300);
        EXPECT_EQ(image.height(), 300);
        EXPECT_TRUE(fs::exists(built(twinOf(picture))));
        // One thing in the middle, with room around it: neither a speck nor cut off at an edge.
        const Box ink = image.inkBounds(32);
        // The longer side of the drawing must pass 200 of the 300; the shorter side is free, so a
        // pencil may be thin.
        EXPECT_GT(std::max(ink.width, ink.height), 200);
        EXPECT_TRUE(ink.x > 0 && ink.y > 0 && ink.x + ink.width < 300 && ink.y + ink.height < 300);
        // The middle may lie from 120 to 180. Ink from 40 to 250 has its middle at 145 and passes.
        EXPECT_NEAR(ink.x + ink.width / 2.0, 150, 30);
        EXPECT_NEAR(ink.y + ink.height / 2.0, 150, 30);
        // A missing clip makes file_size throw, which also fails the test; a file of up to 1000
        // bytes counts as having no speech.
        EXPECT_GT(fs::file_size(built("res/sound/words/Words/" + word + ".mp3")), 1000U);
    }
}

TEST(WordPacks, EachPackHasItsFieldsAndItsZones) {
    const json strings = readJson(kProject / "content/languages/en.json");
    for (const char* pack : {"FindOddWord", "SpellWords", "Slingshot", "SortWords"}) {
        SCOPED_TRACE(pack);
        const json data = packData(pack);
        EXPECT_EQ(data["pack_name"], pack);
        EXPECT_EQ(data["pack_type"], pack);
        EXPECT_EQ(data["scene_type"], "standalone");
        ASSERT_EQ(data["levels"].size(), 4U);
        ASSERT_EQ(data["zones"].size(), 4U);
        // A zone's first field names both its picture and its button sound; the second is a key of
        // the language file.
        for (const json& zone : data["zones"]) {
            const std::string name = zone[0];
            EXPECT_TRUE(fs::exists(built("res/words/" + name + ".png"))) << name;
            EXPECT_TRUE(fs::exists(built("res/sound/buttons/" + name + ".mp3"))) << name;
            EXPECT_TRUE(strings.contains(zone[1].get<std::string>())) << name;
        }
        for (const json& zone : data["levels"]) EXPECT_FALSE(zone.empty());
    }
    // The level pages count each zone's levels against one number, and every zone has as many.
    for (const char* pack : {"SpellWords", "SortWords"}) {
        const json data = packData(pack);
        for (const json& zone : data["levels"]) EXPECT_EQ(zone.size(), data["num_levels_per_size"]) << pack;
    }
    // Its zones hold several words for each sound, so here the number does not count the entries.
    EXPECT_EQ(packData("FindOddWord")["num_levels_per_size"], 1);
}

TEST(WordPacks, OddOneOutHasThreeWordsOfEverySoundAndAnOddOneThatSoundsOtherwise) {
    const json levels = packData("FindOddWord")["levels"];
    for (std::size_t zone = 0; zone < kOddSounds.size(); ++zone) {
        std::map<std::string, int> counts;
        for (const json& item : levels[zone]) ++counts[item["sort"]];
        for (const std::string& sound : kOddSounds[zone]) {
            SCOPED_TRACE(fmt::format("zone {} sound {}", zone + 1, sound));
            // operator[] gives 0 for a sound that has no words, so it fails as a count rather than
            // by an exception.
            EXPECT_GE(counts[sound], 3);
            // Every odd picture that the question may draw for this sound opens with another sound.
            int odd = 0;
            // Each true adds 1. For the sound c, the pictures of k and q are passed over, since
            // they would not be odd.
            for (const json& item : levels[zone]) odd += item["sort"] != sound && !soundAlike(item["sort"], sound);
            EXPECT_GE(odd, 1);
        }
        for (const auto& [sound, count] : counts) {
            // The other direction: no word may be filed under a sound that its zone does not ask
            // for.
            EXPECT_NE(std::ranges::find(kOddSounds[zone], sound), kOddSounds[zone].end()) << sound;
        }
    }
    // The word is spelt with its sound where the zone hears it: first, last, or as its one vowel.
    for (std::size_t zone = 0; zone < 4; ++zone) {
        for (const json& item : levels[zone]) {
            const std::string word = item["file"], sound = item["sort"];
            SCOPED_TRACE(word);
            std::string vowels;
            std::ranges::copy_if(word, std::back_inserter(vowels), [](char c) { return kVowels.contains(c); });
            // One rule per zone. The vowel rule compares all the vowels of the word: "cat" gives
            // "a" and passes for a, "cake" gives "ae" and fails.
            const bool spelt[] = {word.starts_with(sound), word.ends_with(sound), vowels == sound,
                                  word.starts_with(sound)};
            EXPECT_TRUE(spelt[zone]);
        }
    }
}

TEST(WordPacks, SpellingWordsLeaveOutThePartOfTheirZone) {
    const json levels = packData("SpellWords")["levels"];
    std::set<std::string> blends;
    for (std::size_t zone = 0; zone < 4; ++zone) {
        for (const json& entry : levels[zone]) {
            const std::string word = entry["file"], part = entry["sort"];
            SCOPED_TRACE(word);
            EXPECT_LE(word.size(), 7U);
            EXPECT_TRUE(std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; }));
            // The part left out, one way per zone: for "frog" these are "f", "g", "r" and "fr".
            const std::string expected[] = {word.substr(0, 1), word.substr(word.size() - 1), word.substr(1, 1),
                                            word.substr(0, 2)};
            EXPECT_EQ(part, expected[zone]);
            if (zone == 2) {
                // With three letters, the second one is the middle.
                EXPECT_EQ(word.size(), 3U);
            } else if (zone == 3) {
                blends.insert(part);
            }
        }
    }
    // Each blend needs at least one word to spell, and no other pair may appear.
    EXPECT_EQ(blends, std::set(kBlends.begin(), kBlends.end()));
}

TEST(WordPacks, SlingshotWordsFitItsTargets) {
    for (const auto& zone : wordsOf("Slingshot")) {
        EXPECT_GE(zone.size(), 10U);
        for (const std::string& word : zone) {
            EXPECT_LE(word.size(), 10U) << word;
            // Plain small letters only: a space, a hyphen or a capital fails.
            EXPECT_TRUE(std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; })) << word;
        }
    }
}

TEST(WordPacks, EverySortingBinHasSixPicturesAndNoPictureFitsTwoBins) {
    const json levels = packData("SortWords")["levels"];
    const std::vector<json> items = sortItems();
    for (std::size_t zone = 0; zone < 4; ++zone) {
        std::map<std::string, int> counts;
        std::set<std::string> files;
        for (const json& item : items[zone]) {
            ++counts[item["sort"]];
            // A picture may appear once in a zone, so it has one sort and cannot belong to two
            // bins.
            EXPECT_TRUE(files.insert(item["file"]).second) << item["file"];
            EXPECT_EQ(item["width"], 300);
            EXPECT_EQ(item["height"], 300);
        }
        for (const json& set : levels[zone]) {
            // A level is a set of two or three bins.
            ASSERT_TRUE(set.size() == 2 || set.size() == 3);
            std::set<std::string> sounds;
            for (const json& category : set) {
                EXPECT_EQ(category["letter"], category["sort"]);
                // counts is built over the whole zone, so a bin draws on all items of its sort.
                EXPECT_GE(counts[category["sort"]], 6) << category["sort"];
                sounds.insert(category["sort"]);
            }
            // A sound named twice in one level would shrink the set.
            EXPECT_EQ(sounds.size(), set.size());
            for (const std::string& a : sounds) {
                // A sound is alike to itself, so equal pairs are let through; bins c and k in one
                // level would fail.
                for (const std::string& b : sounds) EXPECT_TRUE(a == b || !soundAlike(a, b)) << a << " " << b;
            }
        }
    }
}

TEST(WordPacks, TheRecyclingPackHasSixBinsOfNamedSpokenPicturesAndTheirSamples) {
    const fs::path pack = built("packs/SortWaste");
    const json data = readJson(pack / "levels.json");
    EXPECT_EQ(data["pack_type"], "SortWords");
    EXPECT_EQ(data["scene_type"], "standalone");
    EXPECT_EQ(data["levels"].size(), 1U);
    // Each key is at once the item's sort, the folder of its pictures and the name of its spoken
    // instruction; the value is the sample picture in that folder, without its extension.
    const std::map<std::string, std::string> samples{{"Organic", "strawberry"}, {"Paper", "paper10"},
                                                     {"Glass", "glass1"},       {"Metal", "coke2"},
                                                     {"Plastic", "cup3"},       {"Electronic", "robot3"}};
    std::map<std::string, int> counts;
    for (const json& item : readJson(pack / "data/items.json")) {
        const std::string sort = item["sort"], file = item["file"];
        SCOPED_TRACE(file);
        // Stops at an unknown sort before a path is made from it.
        ASSERT_TRUE(samples.contains(sort));
        const Bitmap picture = Bitmap::load(pack / sort / file);
        // The pictures here have no common size, so the size written in the item has to match the
        // file.
        EXPECT_EQ(picture.width(), item["width"]);
        EXPECT_EQ(picture.height(), item["height"]);
        EXPECT_FALSE(item["name"].get<std::string>().empty());
        EXPECT_GT(fs::file_size(pack / "sound/words" / item["audio"].get<std::string>()), 1000U);
        ++counts[sort];
    }
    EXPECT_TRUE(fs::exists(pack / "sound/instructions/Learnhowtorecycle.mp3"));
    for (const auto& [sort, sample] : samples) {
        EXPECT_GE(counts[sort], 6) << sort;
        EXPECT_TRUE(fs::exists(pack / sort / (sample + ".png"))) << sample;
        EXPECT_TRUE(fs::exists(pack / "sound/instructions" / (sort + ".mp3"))) << sort;
    }
    // Checks that the archive was made, not what it holds.
    EXPECT_TRUE(fs::exists(built("mirror/data/packs/SortWaste.zip")));
}

}  // namespace
}  // namespace plimble::content
