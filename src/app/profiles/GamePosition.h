#pragma once

#include <optional>
#include <string>

#include "app/consts/Enums.h"

namespace plimble {

class Json;

/// Where in a pack a level lies: in a zone of scenery (0 for none), or in a sub-pack, counted from 1.
struct Zone {
    int number = 0;
    bool isSubPack = false;

    static Zone subPack(int number) { return {number, true}; }

    /// "3", or "pack3" for a sub-pack.
    std::string key() const;
    bool operator==(const Zone&) const = default;

    static std::optional<Zone> fromJson(const Json& json);
    Json toJson() const;
};

/// The level that is being played, or that was played last.
struct GamePosition {
    int level = 1;  ///< In the pack or the sub-pack; of a custom level, its position among its kind.
    Zone zone;
    bool isCustom = false;  ///< It is one of the user's creations.
    std::optional<MyCreationType> customType;

    static void fields(auto& self, auto&& field) {
        constexpr int kHighestLevel = 1'000'000;
        field("level", self.level, 1, kHighestLevel);
        field("zone", self.zone);
        field("isCustom", self.isCustom);
        field("customType", self.customType, MyCreationType::Puzzle, MyCreationType::Story);
    }
};

struct LevelIds {
    int level = 1;
    Zone zone;

    bool operator==(const LevelIds&) const = default;
};

}  // namespace plimble
