/*
 * Reads a pack's description from JSON and completes it with assets that follow from naming rules.
 * `PackData::read` takes the plain keys first, because the later steps depend on the type,
 * subtype, prefix and sizes found there. For puzzles it then adds level pictures and, in flex
 * packs, player pictures to the assets that the file lists itself.
 */
#include "app/packs/PackData.h"

#include <algorithm>

#include "app/json/Fields.h"
#include "app/packs/PackManager.h"

namespace plimble {
namespace {

/// The keys that are taken as they stand.
struct PlainKeys : PackData {
    // Deriving from `PackData` lets the decoder fill the inherited members directly. It adds no
    // members, so nothing is lost when `read` returns the result as a plain `PackData`.
    static void fields(auto& self, auto&& field) {
        constexpr int kMostLevels = 100'000;
        field("pack_name", self.pack_name);
        field("pack_display_name", self.pack_display_name);
        field("pack_type", self.pack_type);
        field("pack_subtype", self.pack_subtype);
        field("scene_type", self.scene_type);
        field("version", self.version);
        field("bg_image", self.bg_image);
        field("assets", self.assets);
        field("sheets", self.sheets);
        field("num_levels_per_size", self.num_levels_per_size, 1, kMostLevels);
        field("level_prefix", self.level_prefix);
        field("level_thumb_postfix", self.level_thumb_postfix);
        field("width", self.width);
        field("height", self.height);
        field("thumbWidth", self.thumbWidth);
        field("thumbHeight", self.thumbHeight);
        field("players", self.players);
        field("playerWidth", self.playerWidth);
        field("playerHeight", self.playerHeight);
    }
};

/// One name, or a list of them.
std::vector<std::string> soundNames(const Json& json) {
    // JSON that is not a list falls back to a list of one: "pop" gives ["pop"]. An absent value
    // gives one empty name, which the next line drops.
    auto names = decoded(json, std::vector{decoded<std::string>(json)});
    std::erase_if(names, [](const std::string& name) { return name.empty() || !staysInside(name); });
    return names;
}

/// A part of the path-joining pack lists its levels in pages; those of other packs list them directly.
int levelsInSubPack(const PackData& data, const Json& subPack) {
    const std::vector<Json> items = subPack.items();
    if (data.pack_type != "Flow") return static_cast<int>(items.size());
    int count = 0;
    // Two pages of 30 and 20 levels count as 50, where another type of pack would count 2.
    for (const Json& page : items) count += static_cast<int>(page.items().size());
    return count;
}

void readLevels(PackData& data, const Json& levels) {
    for (const Json& level : levels.items()) {
        if (data.isPuzzle()) {
            // A level without a zone still adds an empty entry, so that the position in the list
            // keeps matching the level's number.
            data.levelZones.push_back(decoded<std::optional<int>>(level["zone"]));
        } else if (level.isList()) {
            data.subPackLevels.push_back(levelsInSubPack(data, level));
        }
    }
}

void addPicture(PackData& data, const std::string& id, const std::string& path, Size size) {
    if (staysInside(path)) data.assets.push_back(AssetRecord::picture(id, path, size));
}

void addLevelPictures(PackData& data, int levelCount) {
    const Size thumb{data.thumbWidth, data.thumbHeight};
    for (int level = 1; level <= levelCount; ++level) {
        const std::string name = data.level_prefix + std::to_string(level);
        const std::string thumbId = PackManager::introImagePrefix + std::to_string(level);
        // With the prefix "cat", level 3 of a pack that is not flex has just a thumbnail,
        // "cat3.jpg". In a flex pack it has the picture "levels/cat3.jpg" and, given the postfix
        // "_s", the thumbnail "levels/cat3_s.jpg".
        if (!data.isFlex()) {
            addPicture(data, thumbId, name + ".jpg", thumb);
            continue;
        }
        addPicture(data, name, "levels/" + name + ".jpg", {data.width, data.height});
        if (data.level_thumb_postfix)
            addPicture(data, thumbId, "levels/" + name + *data.level_thumb_postfix + ".jpg", thumb);
    }
}

void addPlayerPictures(PackData& data) {
    for (const PackPlayer& player : data.players) {
        // An asset that the file lists under the player's id wins over the derived one, and two
        // players with the same id share one picture.
        if (!player.hasOwnPicture || data.findAsset(player.id)) continue;
        const Size size{player.width.value_or(data.playerWidth), player.height.value_or(data.playerHeight)};
        addPicture(data, player.id, "players/" + player.id + ".png", size);
    }
}

}  // namespace

std::optional<PackPlayer> PackPlayer::fromJson(const Json& json) {
    if (!json.isObject()) return std::nullopt;
    const auto ownId = decoded<std::optional<std::string>>(json["id"]);
    // A player with an "id" has a picture file of its own; one with just an "imageName" borrows an
    // image listed elsewhere, so none is added for it.
    return PackPlayer{.id = ownId.value_or(decoded<std::string>(json["imageName"])),
                      .move = decoded<std::string>(json["move"]),
                      .sounds = soundNames(json["sound"]),
                      .width = decoded<std::optional<double>>(json["width"]),
                      .height = decoded<std::optional<double>>(json["height"]),
                      .hasOwnPicture = ownId.has_value()};
}

// Levels count from 1. One outside the list gives the same empty answer as one without a zone.
std::optional<int> PackData::zoneOfLevel(int level) const {
    return level >= 1 && level <= std::ssize(levelZones) ? levelZones[level - 1] : std::nullopt;
}

// The pointer leads into `assets` and is void once that list grows. Of several assets with the
// same id the first is found.
const AssetRecord* PackData::findAsset(std::string_view id) const {
    const auto row = std::ranges::find(assets, id, &AssetRecord::id);
    return row == assets.end() ? nullptr : &*row;
}

std::optional<PackData> PackData::read(const Json& json, int levelCount) {
    PlainKeys data;
    if (!decode(json, data)) return std::nullopt;
    data.sounds = soundNames(json["sounds"]);
    readLevels(data, json["levels"]);
    if (data.isPuzzle()) addLevelPictures(data, levelCount);
    // This must follow the level pictures, as `addPlayerPictures` skips ids that already have an
    // asset.
    if (data.isPuzzle() && data.isFlex()) addPlayerPictures(data);
    return data;
}

}  // namespace plimble
