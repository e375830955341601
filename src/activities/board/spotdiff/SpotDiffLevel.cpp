/*
 * Turns the zone and level number of the profile into a level ready to play, and works out where
 * its stars and pictures go. The lookup runs from the pack's data to the zone's list, the dots and
 * the pictures, and ends with nothing at the first step that fails, so a caller gets a whole level
 * or none. The placing functions keep no state and depend on their arguments alone.
 */
#include "activities/board/spotdiff/SpotDiffLevel.h"

#include <array>

#include "app/App.h"
#include "app/ScreenMetrics.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/storage/Storage.h"

namespace plimble {

std::optional<SpotDiffDot> SpotDiffDot::fromJson(const Json& json) {
    SpotDiffDot dot;
    if (!decode(json["x"], dot.x) || !decode(json["y"], dot.y)) return std::nullopt;
    return dot;
}

std::optional<std::vector<SpotDiffDot>> readSpotDiffDots(const Json& record) {
    std::vector<SpotDiffDot> dots;
    if (!decode(record["dots"], dots)) return std::nullopt;
    return dots;
}

std::optional<SpotDiffLevel> SpotDiffLevel::current(App& app) {
    const PackManager& packs = app.packManager();
    SpotDiffPack pack;
    if (!decode(packs.readPackFile(), pack)) return std::nullopt;
    const Character& child = app.character();
    const Zone zone = child.currentGameZone();
    const int id = child.GetLevelIndex();
    // Zones and levels count from 1 and the vectors from 0, so both ends of the range are checked
    // before 1 is taken off for the index.
    if (!zone.isSubPack || zone.number < 1 || zone.number > std::ssize(pack.levels)) return std::nullopt;
    const auto& levels = pack.levels[zone.number - 1];
    if (id < 1 || id > std::ssize(levels)) return std::nullopt;

    // The entry is copied, since the pack's data read here lasts only until the function returns.
    SpotDiffLevel level{.id = id, .entry = levels[id - 1]};
    if (level.entry.pack < 1 || level.entry.level < 1) return std::nullopt;
    const std::string number = std::to_string(level.entry.level);
    auto dots =
        readSpotDiffDots(packs.readPackFile("pack" + std::to_string(level.entry.pack) + "/level" + number + ".json"));
    if (!dots) return std::nullopt;
    level.dots = *std::move(dots);
    level.leftPicture = "levels/im" + number + "_1.jpg";
    level.rightPicture = "levels/im" + number + "_2.jpg";
    const Storage& storage = app.engine().storage();
    for (const std::string& picture : {level.leftPicture, level.rightPicture}) {
        if (!storage.isFile(packs.currentPackFolder() / picture)) return std::nullopt;
    }
    return level;
}

std::string spotDiffBackground(int levelId) {
    constexpr std::array kRooms{"bg_piano", "bg_guitar", "bg_drum", "bg_saxophone", "bg_xylophone"};
    const auto count = static_cast<int>(kRooms.size());
    // The second remainder keeps the index in range for an id below 1 too: id 0 gives -1, then 4,
    // the last room. Id 6 gives 0, the first room again.
    return kRooms[static_cast<std::size_t>(((levelId - 1) % count + count) % count)];
}

Vec2 spotDiffStarPlace(int star, int count) {
    constexpr int kOneRow = 9;
    constexpr double kStep = 100, kRowDrop = 70;
    // The second row starts at the star that is half way, a half going up.
    const int row = count > kOneRow && 2 * star >= count ? 1 : 0;
    // Taking off half a step for each star centres the second row under the first. Of 11 stars, 1
    // to 5 lie at x 100 to 500, and 6 to 11 at x 50 to 550 and y 70; the middle of both rows is
    // 300.
    return {kStep * star - kStep / 2 * count * row, kRowDrop * row};
}

SpotDiffLayout SpotDiffLayout::of(const ScreenMetrics& screen) {
    const double extra = screen.screenFullW - screen.screenW;
    // Each picture moves out by a quarter of the extra width. With 100 units extra, the left one
    // ends 25 before the centre and the right one begins 25 after it, a gap of 50.
    return {.top = screen.maxContentFullY - kPictureHeight,
            .left = screen.center.x - kPictureWidth - extra / 4,
            .right = screen.center.x + extra / 4};
}

}  // namespace plimble
