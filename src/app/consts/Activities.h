#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace plimble {

/// The two halves of the registry of hosted activities.
enum class ActivityType { Learn, Games };

/// One level that an activity can offer. The levels "lvl1" to "lvl10" have no numbers.
struct LevelRange {
    std::string_view id;
    int startNum = 0;
    int endNum = 0;
};

/// An activity that the host scene runs. Its id also names its pack and its icon.
struct ActivityEntry {
    const char* id;
    int ord;
    /// Positions in `availableLevels`, from 1. A profile's level i is the i-th of them.
    std::span<const int> diffLevels;
    int zoneId = 0;            ///< Whose scenery it has, unless it has a `bg`.
    const char* bg = nullptr;  ///< The asset id of a picture that fills the screen.
    bool BGHasSun = false;
    std::optional<int> setSize;  ///< Answers to a set, where that is not its half's `defaultSetSize`.
    bool noTestMode = false;
    bool noAutoMode = false;
};

namespace consts {

inline constexpr std::array activityType{ActivityType::Learn, ActivityType::Games};

/// Both in the order of `ord`.
extern const std::span<const ActivityEntry> Learn;
extern const std::span<const ActivityEntry> Games;

inline std::span<const ActivityEntry> activitiesOf(ActivityType type) {
    return type == ActivityType::Learn ? Learn : Games;
}
/// Also the `pack_type` of the half's packs.
constexpr const char* nameOf(ActivityType type) { return type == ActivityType::Learn ? "Learn" : "Games"; }
constexpr int defaultSetSize(ActivityType type) { return type == ActivityType::Learn ? 5 : 1; }

/// Null for an id that is in neither half.
const ActivityEntry* getActivityData(std::string_view id);

inline constexpr std::array<LevelRange, 19> availableLevels{{
    {"1-5", 1, 5},  {"1-10", 1, 10}, {"1-20", 1, 20}, {"1-30", 1, 30}, {"1-100", 1, 100}, {"1-1000", 1, 1000},
    {"lvl1"},       {"lvl2"},        {"lvl3"},        {"lvl4"},        {"lvl5"},          {"lvl6"},
    {"lvl7"},       {"lvl8"},        {"lvl9"},        {"lvl10"},       {"123", 1, 20},    {"ABC", 1, 26},
    {"abc", 1, 26},
}};

namespace zones {
inline constexpr int forest = 1;
inline constexpr int plains = 2;
inline constexpr int desert = 3;
inline constexpr int mountains = 4;
inline constexpr int arctics = 5;
}  // namespace zones

/// The names of the zones, in the order of their ids.
inline constexpr std::array zoneParams{"forest", "plains", "desert", "mountains", "arctics"};

/// Empty for an id that is no zone's.
constexpr const char* getZoneName(int zoneId) {
    return zoneId >= zones::forest && zoneId <= zones::arctics ? zoneParams[zoneId - 1] : "";
}

}  // namespace consts
}  // namespace plimble
