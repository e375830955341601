/*
 * Decides which level follows another and where a child should resume, from the arguments alone
 * and without changing any state. `levelAfter` picks the rule by the kind of pack and hands
 * sub-packs to a helper, while `firstUnpassedLevel` walks a child's records.
 */
#include "app/profiles/LevelRules.h"

#include <algorithm>

#include "app/packs/PackData.h"

namespace plimble {
namespace {

constexpr std::int64_t kPassPercent = 90;

// Compared in whole numbers, in 64 bits so that the products cannot overflow: of 30 possible
// stars, 27 pass and 26 do not.
bool isPassed(const LevelProgress& level, int threshold) {
    const std::int64_t possible = std::int64_t{level.questions} * consts::defaultQuestionStarValue;
    return level.questions >= threshold && std::int64_t{level.stars} * 100 >= possible * kPassPercent;
}

int following(int number, int count) { return number < count ? number + 1 : 1; }

// Without listed sub-packs, equal parts are assumed: 60 levels at 20 each make three, and level 20
// of the third leads to level 1 of the first. An unknown part restarts at the first.
LevelIds levelAfterInSubPacks(const LevelIds& current, const PackData& pack, int levelCount) {
    const int part = current.zone.number;
    const int perPart = std::min(pack.num_levels_per_size.value_or(levelCount), levelCount);
    const std::vector<int> parts =
        pack.subPackLevels.empty() ? std::vector(levelCount / perPart, perPart) : pack.subPackLevels;
    if (part < 1 || part > std::ssize(parts)) return {1, Zone::subPack(1)};

    if (current.level < std::min(perPart, parts[part - 1])) return {current.level + 1, current.zone};
    if (!pack.num_levels_per_size) return {1, current.zone};
    return {1, Zone::subPack(following(part, static_cast<int>(parts.size())))};
}

}  // namespace

int firstUnpassedLevel(const ActivityProgress& progress, int levelCount, int threshold) {
    // Stops before the last level, which is the answer whether passed or not.
    for (int level = 1; level < levelCount; ++level) {
        const auto record = progress.levels.find(level);
        if (record == progress.levels.end() || !isPassed(record->second, threshold)) return level;
    }
    return std::max(levelCount, 1);
}

LevelIds levelAfter(const LevelIds& current, const PackData& pack, int levelCount) {
    levelCount = std::max(levelCount, 1);
    if (pack.isPuzzle()) {
        const int next = following(current.level, levelCount);
        // Puzzle levels are numbered through the whole pack, so the zone follows from the next
        // level.
        return {next, pack.levelZones.empty() ? current.zone : Zone{pack.zoneOfLevel(next).value_or(0)}};
    }
    // Packs that are counted by size never set the zone, so theirs may be left over from another pack.
    if (current.zone.isSubPack && !pack.isCountedBySize()) return levelAfterInSubPacks(current, pack, levelCount);
    return {following(current.level, std::min(pack.num_levels_per_size.value_or(levelCount), levelCount)),
            current.zone};
}

}  // namespace plimble
