#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/packs/PackData.h"
#include "app/packs/PackEntry.h"

namespace plimble {

class I10l;

using Catalogue = std::map<std::string, PackEntry, std::less<>>;

/// Replaces the entry of every pack that this build knows. Of a saved entry only a downloaded pack's status survives.
/// Returns the names of the packs that ship with the app.
std::vector<std::string> rebuildCatalogue(Catalogue& packs, const I10l& i10l);

/// The data of a built-in pack that has no file for it.
std::optional<PackData> builtPackData(std::string_view name);

}  // namespace plimble
