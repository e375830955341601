/*
 * Holds the two fixed tables of hosted activities and finds an entry by its id. The tables are
 * constants built at compile time, and the public spans `Learn` and `Games` are views of them, so
 * nothing is copied or freed. A row gives its levels as positions in `availableLevels`, and its
 * scenery as either a zone or a full-screen picture.
 */
#include "app/consts/Activities.h"

namespace plimble::consts {
namespace {

using namespace zones;

// Gives each distinct list an array with static storage, which the `diffLevels` spans need, as a
// span does not own its elements.
template <int... positions>
constexpr std::array levels{positions...};

// Positions count from 1, so the fourth level of "PopNumber" is position 18, "ABC". Rows stand in
// ascending `ord`, since nothing sorts them, but `ord` has gaps and is no index.
constexpr ActivityEntry kGames[] = {
    {.id = "PopNumber", .ord = 1, .diffLevels = levels<1, 2, 3, 18>, .zoneId = mountains},
    {.id = "MatchGame", .ord = 2, .diffLevels = levels<1, 2>, .zoneId = plains},
    {.id = "MemoryGame", .ord = 3, .diffLevels = levels<1, 2, 3, 18>, .zoneId = arctics},
    {.id = "DominoGame", .ord = 4, .diffLevels = levels<2, 3, 18>, .zoneId = mountains},
    {.id = "DivideEqually", .ord = 6, .diffLevels = levels<2, 3>, .bg = "tableMapBG"},
    {.id = "WhackAMole", .ord = 7, .diffLevels = levels<1, 2, 3, 18>, .bg = "playground", .setSize = 3},
    {.id = "ShapeRainGame", .ord = 9, .diffLevels = levels<7, 8, 9, 10, 11>, .bg = "playground"},
};

// A `setSize` here replaces this half's default of 5. Fields must be named in the order in which
// `ActivityEntry` declares them.
constexpr ActivityEntry kLearn[] = {
    {.id = "LearnNumbers",
     .ord = 1,
     .diffLevels = levels<1, 2, 3>,
     .zoneId = plains,
     .BGHasSun = true,
     .setSize = 1,
     .noTestMode = true},
    {.id = "CountNumbers", .ord = 2, .diffLevels = levels<1, 2, 3>, .zoneId = desert, .BGHasSun = true},
    {.id = "MoreLessThan", .ord = 3, .diffLevels = levels<1, 2>, .zoneId = plains},
    {.id = "SmallGreat", .ord = 4, .diffLevels = levels<1, 2, 3>, .zoneId = mountains},
    {.id = "SmallBig", .ord = 5, .diffLevels = levels<7, 8, 9>, .bg = "tableMapBG"},
    {.id = "ShortLong", .ord = 6, .diffLevels = levels<7, 8>, .bg = "woodBG"},
    {.id = "ShortTall", .ord = 7, .diffLevels = levels<7, 8>, .bg = "woodBG"},
    {.id = "Shapes", .ord = 8, .diffLevels = levels<7, 8, 9, 10>, .zoneId = mountains},
    {.id = "Colors", .ord = 9, .diffLevels = levels<7, 8, 9>, .zoneId = forest, .BGHasSun = true},
    {.id = "OrderSize", .ord = 10, .diffLevels = levels<7, 8, 9>, .bg = "playground", .setSize = 1},
    {.id = "OrderNumbers", .ord = 11, .diffLevels = levels<1, 2, 3>, .zoneId = forest, .setSize = 1},
    {.id = "MissingNumber", .ord = 12, .diffLevels = levels<2, 3>, .zoneId = desert},
    {.id = "AddNumbers", .ord = 13, .diffLevels = levels<1, 2, 3>, .zoneId = plains},
    {.id = "SubtractNumbers", .ord = 14, .diffLevels = levels<1, 2, 3>, .zoneId = plains},
    {.id = "Patterns", .ord = 15, .diffLevels = levels<7, 8, 9, 10>, .zoneId = plains},
    {.id = "TellTime", .ord = 16, .diffLevels = levels<7, 8>, .bg = "tableMapBG"},
    {.id = "MatrixMatch", .ord = 17, .diffLevels = levels<7, 8, 9, 10>, .bg = "woodBG", .setSize = 1},
};

}  // namespace

// Set at compile time, so the initialisers of other files' globals can already read them.
constinit const std::span<const ActivityEntry> Learn = kLearn;
constinit const std::span<const ActivityEntry> Games = kGames;

// Compares the text exactly, case included. The result points into a static table and stays valid
// for the whole program.
const ActivityEntry* getActivityData(std::string_view id) {
    for (const auto half : {Games, Learn}) {
        for (const ActivityEntry& entry : half) {
            if (entry.id == id) return &entry;
        }
    }
    return nullptr;
}

}  // namespace plimble::consts
