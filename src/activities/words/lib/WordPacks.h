#pragma once

#include <vector>

#include "app/json/Fields.h"

namespace plimble {

class App;

/// The zones of the current word pack's levels: `levels` of its data, one list for each zone.
namespace wordPacks {

/// The zone that the child chose last, "pack<N>" giving N. A zone left over from another pack, which this pack has
/// no list for, gives zone 1, as does none.
int currentZone(App& app, std::size_t zones);

Json packLevels(App& app);

/// The entries of the current zone's list, and the zone they are of. Entries that do not decode are left out.
template <class Entry>
std::vector<Entry> zoneEntries(App& app, int& zone) {
    const std::vector<Json> zones = packLevels(app).items();
    zone = currentZone(app, zones.size());
    std::vector<Entry> entries;
    if (zones.empty()) return entries;
    for (const Json& item : zones[static_cast<std::size_t>(zone - 1)].items()) {
        Entry entry{};
        if (decode(item, entry)) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace wordPacks
}  // namespace plimble
