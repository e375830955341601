#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"
#include "formats/WordSounds.h"

namespace plimble {

class Json;
class Random;

/// A bin of a sorting set: what its label says, and the key of the pictures that go into it.
struct SortCategory {
    std::string letter;
    std::string sort;

    static void fields(auto& self, auto&& field) {
        field("letter", self.letter);
        field("sort", self.sort);
    }
};
using SortSet = std::vector<SortCategory>;

/// A picture of a sorting item list.
struct SortItem {
    std::string sort;
    std::string file;  ///< With its extension.
    double width = 0, height = 0;
    std::string audio;  ///< Its word's clip; may be empty.
    std::string name;   ///< Of the recycling pack's pictures; the others are named by their file.

    static void fields(auto& self, auto&& field) {
        field("sort", self.sort);
        field("file", self.file);
        field("width", self.width);
        field("height", self.height);
        field("audio", self.audio);
        field("name", self.name);
    }
};

using WasteCategory = wordSounds::WasteBin;

namespace sorting {

inline constexpr const char* kWastePack = "SortWaste";
inline constexpr const auto& wasteCategories = wordSounds::wasteBins;
/// From this many answers in the recycling pack, a set may have three bins.
inline constexpr int kAnswersForThreeBins = 120;
inline constexpr int kMostPerCategory = wordSounds::kMostInBin;
inline constexpr int kMostSlotsUsed = 18;

/// The zones of the word pack, from 1: which sounds are sorted, in which item file, in which scene.
struct SortZone {
    const char* itemFile;
    int sceneKind;
};
inline constexpr std::array<SortZone, 4> kZones{{
    {"beginningsounds", 1},
    {"endingsounds", 2},
    {"middlesounds", 3},
    {"blendsplus", 4},
}};

/// The zone number of a zone id such as "pack3": the text after its first four characters; 1 where that is no zone.
int zoneNumber(std::string_view zoneId);

/// The recycling bins of a new set: two, or from `kAnswersForThreeBins` answers two or three, in the table's order.
SortSet drawWasteSet(Random& random, int answeredQuestions);

/// The most pictures that a category is dealt.
int capPerCategory(std::size_t slots, std::size_t categories);

/// A dealt picture: the item and the slot that it takes, and the category that it was dealt for.
struct Deal {
    std::size_t item;
    std::size_t slot;
    std::string category;
};
/// For each category in order, the first items of its key in the list, up to the cap, each on the next slot.
std::vector<Deal> dealSet(const std::vector<SortItem>& items, const SortSet& set, std::size_t slots);

/// Of an item list read from a pack, those whose picture and clip name files inside the pack.
std::vector<SortItem> readItems(const Json& list);

/// What a picture shows as its name: the recycling name, or the file up to its first dot.
std::string itemName(const SortItem& item);

/// The sound that a bin says when tapped, in the words' sound folder: the letter sound of a single letter, else the
/// blend's. Empty where the table has none.
std::string binSoundKey(std::string_view key);

}  // namespace sorting
}  // namespace plimble
