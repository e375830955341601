#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/consts/Numbers.h"
#include "app/packs/AssetRecord.h"

namespace plimble {

/// A character of a picture pack, which crosses the screen when a level ends.
struct PackPlayer {
    std::string id;                   ///< Its asset id.
    std::string move;                 ///< The name of its path across the screen.
    std::vector<std::string> sounds;  ///< In the pack's "sound" folder; one is drawn.
    std::optional<double> width, height;
    bool hasOwnPicture = false;  ///< In the pack's "players" folder, unless the assets list it.

    static std::optional<PackPlayer> fromJson(const Json& json);
};

/// What every kind of pack has in common. An activity reads its own format from the pack's file, through
/// `PackManager::readPackFile`. No name or path in here leaves the pack's folder.
struct PackData {
    std::string pack_name;
    std::string pack_display_name;
    /// "Puzzle", "Dots", "Story" and so on, which names the activity; or "Learn" or "Games".
    std::string pack_type;
    /// "flex" where the picture activities take turns; the activity's id in a Learn or Games pack.
    std::string pack_subtype;
    std::string scene_type;
    int version = 1;
    bool isPreloadedPack = false;
    std::string bg_image;  ///< The asset id of its level page's background; may be empty.

    std::vector<AssetRecord> assets;
    std::vector<SheetRecord> sheets;

    /// Of a picture pack: the zone of each level that has a record, from the first, where the record gives one.
    std::vector<std::optional<int>> levelZones;
    /// Present where levels are counted for each size or sub-pack.
    std::optional<int> num_levels_per_size;
    /// Where the pack is made of sub-packs: how many levels each has.
    std::vector<int> subPackLevels;

    // Of picture packs.
    std::string level_prefix = "p";
    std::optional<std::string> level_thumb_postfix;
    double width = 720, height = 640;
    double thumbWidth = consts::thumbImageWidth, thumbHeight = consts::thumbImageHeight;
    std::vector<PackPlayer> players;
    double playerWidth = 256, playerHeight = 256;
    std::vector<std::string> sounds;

    bool isStandalone() const { return scene_type == "standalone"; }
    bool isFlex() const { return pack_subtype == "flex"; }
    bool isPuzzle() const { return pack_type == "Puzzle"; }
    /// Its levels come in the three sizes of `SizeOption`.
    bool isCountedBySize() const { return pack_type == "Dots" || pack_type == "Maze"; }
    /// Levels count from 1.
    std::optional<int> zoneOfLevel(int level) const;
    /// The first row with that id, or null.
    const AssetRecord* findAsset(std::string_view id) const;

    /// Nothing for what is no object. A picture pack gets rows for its `levelCount` pictures and for its characters.
    static std::optional<PackData> read(const Json& json, int levelCount);
};

}  // namespace plimble
