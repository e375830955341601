#include "home/browser/PackOffer.h"

#include <algorithm>
#include <limits>

#include "app/consts/Names.h"
#include "engine/storage/File.h"

namespace plimble {
namespace {

bool isComingSoon(const PackEntry& pack) {
    return pack.version == 0 && (!pack.minBuild || *pack.minBuild > consts::buildNum);
}

}  // namespace

PackOffer offerOf(const PackEntry& pack, BrowserMode mode) {
    if (pack.status == PackStatus::Updating) return PackOffer::Updating;
    if (pack.status != PackStatus::Available) return isComingSoon(pack) ? PackOffer::ComingSoon : PackOffer::Download;
    if (mode == BrowserMode::Kids) return PackOffer::Play;
    return pack.isPreloadedPack ? PackOffer::Nothing : PackOffer::Delete;
}

std::vector<std::string> packsOfGroup(const Catalogue& packs, std::string PackEntry::*field, std::string_view group) {
    std::vector<std::string> names;
    for (const auto& [name, pack] : packs) {
        // The pack manager will have nothing to do with a saved name that is no folder's.
        if (pack.*field == group && isPlainName(name)) names.push_back(name);
    }
    std::ranges::stable_sort(names, {}, [&packs](const std::string& name) {
        return packs.at(name).ord.value_or(std::numeric_limits<int>::max());
    });
    return names;
}

}  // namespace plimble
