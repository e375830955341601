#pragma once

#include <array>
#include <span>
#include <string_view>

#include "app/consts/Enums.h"
#include "formats/StoryWords.h"

namespace plimble {

/// A toy, or the mascot dressed up as a figure of the playroom.
struct Toy {
    const char* name;  ///< Its key in a profile; a toy's is also its key in the string map "toys".
    const char* imageName;
    int imageIndex;
    int cost;  ///< In stars.
    ToyMove move;
    const char* sound = nullptr;  ///< In the sound folder "items"; not every toy has one.
};

/// Something to play on in the garden.
struct Facility {
    const char* imageName;  ///< Also its key in a profile.
    int imageIndex;
    int cost;
    double x, y;  ///< Of its centre, in a garden two design widths wide.
};

namespace consts {

/// Once a child has so many of a kind, the playroom no longer offers its shop.
inline constexpr int toysToSellNum = 32;
inline constexpr int playersToSellNum = 14;
inline constexpr int facilitiesToSellNum = 12;

extern const std::span<const Toy> toys;
extern const std::span<const Toy> players;
extern const std::span<const Facility> facilityLocs;

/// Null for a name that the table does not hold.
const Toy* findToy(std::string_view name);
const Toy* findPlayer(std::string_view name);
const Facility* findFacility(std::string_view imageName);

/// The asset ids of the mascot in its vehicles.
inline constexpr std::array playerItems{"v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8"};

}  // namespace consts
}  // namespace plimble
