#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/packs/Catalogue.h"

namespace plimble {

/// Who is browsing: a child plays the packs that are on the device, a parent deletes them.
enum class BrowserMode { Parents = 1, Kids };

/// What a browser has to offer for a pack, as things stand.
enum class PackOffer {
    ComingSoon,
    Download,
    Updating,
    Nothing,  ///< It ships with the app, so there is nothing for a parent to manage.
    Delete,
    Play,
};

PackOffer offerOf(const PackEntry& pack, BrowserMode mode);

/// The names of the packs whose `field` is `group`, by their `ord`. Those without one come last.
std::vector<std::string> packsOfGroup(const Catalogue& packs, std::string PackEntry::*field, std::string_view group);

}  // namespace plimble
