/*
 * Decides what a sorting round holds: which zone and bins are in play, which items are dealt to
 * which slots, and which names and sounds go with them. The category key ties the steps together,
 * since an item is dealt when its key equals that of a bin.
 */
#include "activities/words/sorting/SortRules.h"

#include <algorithm>
#include <charconv>

#include "app/json/Fields.h"
#include "engine/Random.h"
#include "engine/storage/File.h"

namespace plimble::sorting {

int zoneNumber(std::string_view zoneId) {
    constexpr std::size_t kPrefix = 4;  // "pack"
    int zone = 0;
    // A failed parse leaves zone at 0, so "packx" gives 1, as does "pack9", which is past the
    // table.
    if (zoneId.size() > kPrefix) std::from_chars(zoneId.data() + kPrefix, zoneId.data() + zoneId.size(), zone);
    return zone >= 1 && zone <= static_cast<int>(kZones.size()) ? zone : 1;
}

SortSet drawWasteSet(Random& random, int answeredQuestions) {
    const std::size_t count = answeredQuestions >= kAnswersForThreeBins ? (random.coinFlip() ? 3 : 2) : 2;
    SortSet set;
    // The whole table goes in first and random entries are then erased, which keeps the rest in
    // table order.
    for (const WasteCategory& category : wasteCategories) set.push_back({category.name, category.name});
    while (set.size() > count) set.erase(set.begin() + static_cast<std::ptrdiff_t>(random.index(set.size())));
    return set;
}

int capPerCategory(std::size_t slots, std::size_t categories) {
    if (categories == 0) return 0;
    // With 54 slots and 3 categories, 18 / 3 allows at most 6 each; the division rounds down.
    const auto usable = static_cast<int>(std::min<std::size_t>(slots, kMostSlotsUsed));
    return std::min(kMostPerCategory, usable / static_cast<int>(categories));
}

std::vector<Deal> dealSet(const std::vector<SortItem>& items, const SortSet& set, std::size_t slots) {
    const int cap = capPerCategory(slots, set.size());
    std::vector<Deal> deals;
    for (const SortCategory& category : set) {
        int taken = 0;
        for (std::size_t item = 0; item < items.size() && taken < cap && deals.size() < slots; ++item) {
            if (items[item].sort != category.sort) continue;
            // The slot is the number of deals so far, so a category with too few items leaves no
            // gap before the next.
            deals.push_back({item, deals.size(), category.sort});
            ++taken;
        }
    }
    return deals;
}

std::vector<SortItem> readItems(const Json& list) {
    std::vector<SortItem> items = decoded<std::vector<SortItem>>(list);
    // A downloaded list names files inside its pack, and nothing that leads out of it.
    std::erase_if(items, [](const SortItem& item) {
        return item.file.empty() || !isPlainName(item.file) || !isPlainName(item.sort) ||
               (!item.audio.empty() && !isPlainName(item.audio));
    });
    return items;
}

std::string itemName(const SortItem& item) {
    if (!item.name.empty()) return item.name;
    // Without a dot, find returns npos and substr keeps the whole name.
    return item.file.substr(0, item.file.find('.'));
}

std::string binSoundKey(std::string_view key) {
    return key.size() == 1 ? std::string(key) + "_sound" : std::string(key);
}

}  // namespace plimble::sorting
