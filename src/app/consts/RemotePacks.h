/*
 * Declares the row type of a downloadable pack and the table of such rows.
 */
#pragma once

#include <optional>
#include <span>

#include "app/packs/PackEntry.h"

namespace plimble {

/// A pack that can be downloaded.
struct RemotePackEntry {
    const char* name;
    const char* group;
    int ord;
    int levels;
    bool hasLib2x;
    // Empty when the pack has no youngest age.
    std::optional<int> age;
    // Archives the pack comes in.
    int zipFiles = 1;
    std::optional<int> version;
    std::optional<int> minBuild;
};

namespace consts {
extern const std::span<const RemotePackEntry> remotePacks;
}

}  // namespace plimble
