/*
 * Reads the pack and its levels, and turns the player's place in the game into a level file. The
 * zone gives the part, the part and level index give a path, and the file found there counts only
 * if it decodes and its lines fill the board. Whatever fails on the way gives an empty result.
 */
#include "activities/board/flow/FlowLevel.h"

#include <set>

#include "app/App.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/storage/File.h"

namespace plimble {

bool FlowLevelRecord::isSound() const {
    if (rows() < 1 || cols() < 1) return false;
    std::set<std::pair<int, int>> seen;
    int lineCount = 0;
    for (const auto& line : lines) {
        if (line.empty()) continue;
        if (line.size() < 2) return false;
        ++lineCount;
        for (const FlowCell& cell : line) {
            const bool onBoard = cell.col >= 1 && cell.col <= cols() && cell.row >= 1 && cell.row <= rows();
            // Inserting fails for a cell already seen, so lines that cross and a line that visits
            // a cell twice are both refused.
            if (!onBoard || !seen.insert({cell.col, cell.row}).second) return false;
        }
    }
    // Lines that leave cells over are no level, and a board that they do not fill may be of any size.
    return lineCount > 0 && std::ssize(seen) == std::int64_t{rows()} * cols();
}

std::optional<FlowLevelRecord> FlowLevelRecord::current(App& app) {
    const auto pack = FlowPack::current(app);
    if (!pack) return std::nullopt;
    const Character& child = app.character();
    const auto part = pack->partOf(child.currentGameZone());
    const auto path = part ? flowLevelPath(*pack, *part, child.GetLevelIndex()) : std::nullopt;
    if (!path) return std::nullopt;
    FlowLevelRecord level;
    if (!decode(app.packManager().readPackFile(*path), level) || !level.isSound()) return std::nullopt;
    return level;
}

std::optional<FlowPack> FlowPack::read(const Json& json) {
    FlowPack pack;
    if (!decode(json, pack)) return std::nullopt;
    // A voice with an unusable name is dropped on its own, and the rest of the pack stays
    // playable.
    std::erase_if(pack.pic2sound, [](const auto& voice) { return !isPlainName(voice.second); });
    return pack;
}

std::optional<FlowPack> FlowPack::current(App& app) { return read(app.packManager().readPackFile()); }

int FlowPack::levelCount(int part) const {
    if (part < 1 || part > partCount()) return 0;
    int count = 0;
    for (const auto& subPack : levels[part - 1]) count += static_cast<int>(subPack.size());
    return count;
}

std::optional<int> FlowPack::partOf(const Zone& zone) const {
    if (!zone.isSubPack || zone.number < 1 || zone.number > partCount()) return std::nullopt;
    return zone.number;
}

// Rounds up, as ids and places count from 1. With 10 levels in a sub-pack, id 10 is place 10 of
// the first, and id 11 gives 20 / 10 = 2, place 1 of the second.
FlowLevelPlace flowLevelPlace(int id, int levelsInSubPack) {
    const int subPack = (id + levelsInSubPack - 1) / levelsInSubPack;
    return {subPack, id - (subPack - 1) * levelsInSubPack};
}

std::optional<std::string> flowLevelPath(const FlowPack& pack, int part, int id) {
    if (part < 1 || part > pack.partCount() || id < 1) return std::nullopt;
    const FlowLevelPlace place = flowLevelPlace(id, pack.numLevelsInSubPack);
    const auto& subPacks = pack.levels[part - 1];
    // The files and the folder names come from separate lists, so the sub-pack must exist in both.
    if (place.subPack > std::ssize(subPacks) || place.subPack > std::ssize(pack.packageSizes)) return std::nullopt;
    const auto& files = subPacks[place.subPack - 1];
    if (place.position > std::ssize(files)) return std::nullopt;
    const std::string& folder = pack.packageSizes[place.subPack - 1];
    const std::string& name = files[place.position - 1];
    // Both names come from the pack's data and become parts of a path, so only plain ones are
    // accepted.
    if (!isPlainName(folder) || !isPlainName(name)) return std::nullopt;
    return "levels/pack" + std::to_string(part) + "/" + folder + "/" + name;
}

}  // namespace plimble
