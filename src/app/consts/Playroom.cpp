/*
 * Holds the price lists of the playroom, which are toys, player characters and playground
 * facilities, and finds a row by its name. The tables are private to this file; other code reaches
 * them through the three spans or the three find functions. All lookups pass through one template
 * that scans a table from the start and returns a pointer into it, or null when nothing matches.
 * The rows are constants that last for the whole run, so such a pointer stays valid and needs no
 * release.
 */
#include "app/consts/Playroom.h"

#include <algorithm>

namespace plimble::consts {
namespace {

using enum ToyMove;

// Name, sheet, frame, cost, move, sound.
constexpr Toy kToys[] = {
    {"teddyBear", "res1", 1, 3, pop, "squeak"},
    {"robot", "res1", 2, 3, horizontal, "robot"},
    {"car", "res1", 3, 3, horizontal, "horn"},
    {"train", "res1", 4, 3, horizontal, "train"},
    {"helicopter", "res1", 5, 6, vertical, "engine"},
    {"rocket", "res1", 6, 6, vertical, "whoosh"},
    {"drum", "res1", 7, 6, pop, "drum"},
    {"duck", "res1", 8, 6, horizontal, "squeak"},
    {"kite", "res1", 9, 9, vertical, "whoosh"},
    {"rockingHorse", "res1", 10, 9, horizontal, "gallop"},
    {"sailboat", "res1", 11, 9, horizontal, "horn"},
    {"dinosaur", "res1", 12, 9, horizontal, "raptor"},
    {"blocks", "res1", 13, 12, pop, "rattle"},
    {"soccerBall", "res1", 14, 12, vertical, "boing"},
    {"beachBall", "res1", 15, 12, vertical, "boing"},
    {"guitar", "res1", 16, 12, pop, "guitar"},
    {"doll", "res2", 1, 15, pop, "squeak"},
    {"tractor", "res2", 2, 15, horizontal, "engine"},
    {"basketball", "res2", 3, 15, vertical, "boing"},
    {"tennisBall", "res2", 4, 15, vertical, "boing"},
    {"fireTruck", "res2", 5, 18, horizontal, "siren"},
    {"unicorn", "res2", 6, 18, horizontal, "twinkle"},
    {"spinningTop", "res2", 7, 18, pop, "rattle"},
    {"trumpet", "res2", 8, 18, pop, "trumpet"},
    {"scooter", "res2", 9, 21, horizontal, "bell"},
    {"bucket", "res2", 10, 21, pop, "rattle"},
    {"crown", "res2", 11, 21, pop, "twinkle"},
    {"castle", "res2", 12, 21, pop, "twinkle"},
    {"xylophone", "res2", 13, 24, pop, "xylophone"},
    {"stackingRings", "res2", 14, 24, pop, "rattle"},
    {"flyingSaucer", "res2", 15, 24, vertical, "robot"},
    {"bell", "res2", 16, 24, pop, "bell"},
    {"dog", "res3", 1, 27, horizontal, "bark"},
    {"cat", "res3", 2, 27, horizontal},
    {"cow", "res3", 3, 27, horizontal},
    {"pig", "res3", 4, 27, horizontal},
    {"sheep", "res3", 5, 30, horizontal},
    {"horse", "res3", 6, 30, horizontal, "gallop"},
    {"goat", "res3", 7, 30, horizontal},
    {"rooster", "res3", 8, 30, horizontal},
    {"chick", "res3", 9, 33, horizontal, "chirp"},
    {"rabbit", "res3", 10, 33, vertical, "boing"},
    {"mouse", "res3", 11, 33, horizontal, "squeak"},
    {"donkey", "res3", 12, 33, horizontal, "gallop"},
    {"turtle", "res3", 13, 36, horizontal},
    {"frog", "res3", 14, 36, vertical, "boing"},
    {"owl", "res3", 15, 36, vertical},
    {"parrot", "res3", 16, 36, vertical, "chirp"},
    {"lion", "res4", 1, 39, horizontal},
    {"elephant", "res4", 2, 39, horizontal},
    {"giraffe", "res4", 3, 39, horizontal},
    {"zebra", "res4", 4, 39, horizontal, "gallop"},
    {"monkey", "res4", 5, 42, vertical},
    {"tiger", "res4", 6, 42, horizontal},
    {"bear", "res4", 7, 42, horizontal},
    {"panda", "res4", 8, 42, horizontal},
    {"fox", "res4", 9, 45, horizontal},
    {"kangaroo", "res4", 10, 45, vertical, "boing"},
    {"hippo", "res4", 11, 45, horizontal},
    {"crocodile", "res4", 12, 45, horizontal},
    {"camel", "res4", 13, 48, horizontal},
    {"penguin", "res4", 14, 48, horizontal},
    {"hedgehog", "res4", 15, 48, horizontal},
    {"squirrel", "res4", 16, 48, horizontal},
    {"bus", "res5", 1, 51, horizontal, "horn"},
    {"policeCar", "res5", 2, 51, horizontal, "siren"},
    {"ambulance", "res5", 3, 51, horizontal, "siren"},
    {"taxi", "res5", 4, 51, horizontal, "horn"},
    {"truck", "res5", 5, 54, horizontal, "horn"},
    {"racingCar", "res5", 6, 54, horizontal, "engine"},
    {"bicycle", "res5", 7, 54, horizontal, "bell"},
    {"motorcycle", "res5", 8, 54, horizontal, "engine"},
    {"airplane", "res5", 9, 57, vertical, "whoosh"},
    {"ship", "res5", 10, 57, horizontal, "horn"},
    {"speedboat", "res5", 11, 57, horizontal, "engine"},
    {"canoe", "res5", 12, 57, horizontal},
    {"tram", "res5", 13, 60, horizontal, "train"},
    {"skateboard", "res5", 14, 60, horizontal, "whoosh"},
    {"sled", "res5", 15, 60, horizontal, "whoosh"},
    {"tent", "res5", 16, 60, pop},
    {"fish", "res6", 1, 63, horizontal},
    {"whale", "res6", 2, 63, horizontal},
    {"dolphin", "res6", 3, 63, vertical},
    {"octopus", "res6", 4, 63, horizontal},
    {"crab", "res6", 5, 66, horizontal},
    {"butterfly", "res6", 6, 66, vertical, "twinkle"},
    {"bee", "res6", 7, 66, vertical},
    {"ladybug", "res6", 8, 66, horizontal},
};

// These share the type `Toy`, but each has a sheet of its own, of which frame 1 is named. The cost
// is ten times the character's number, so "player7" costs 70, and the sounds take turns through
// "zubo1", "zubo2" and "zubo3". A new row that keeps to this would be "player15" at 150 with
// "zubo3".
constexpr Toy kPlayers[] = {
    {"player1", "player1", 1, 10, vertical, "zubo1"},    {"player2", "player2", 1, 20, horizontal, "zubo2"},
    {"player3", "player3", 1, 30, pop, "zubo3"},         {"player4", "player4", 1, 40, pop, "zubo1"},
    {"player5", "player5", 1, 50, pop, "zubo2"},         {"player6", "player6", 1, 60, vertical, "zubo3"},
    {"player7", "player7", 1, 70, horizontal, "zubo1"},  {"player8", "player8", 1, 80, vertical, "zubo2"},
    {"player9", "player9", 1, 90, pop, "zubo3"},         {"player10", "player10", 1, 100, horizontal, "zubo1"},
    {"player11", "player11", 1, 110, pop, "zubo2"},      {"player12", "player12", 1, 120, horizontal, "zubo3"},
    {"player13", "player13", 1, 130, vertical, "zubo1"}, {"player14", "player14", 1, 140, pop, "zubo2"},
};

// Picture, frame, cost, place.
constexpr Facility kFacilities[] = {
    {"gtoy1", 1, 15, 250, 660},     // sandpit
    {"gtoy2", 1, 30, 230, 370},     // swing
    {"gtoy3", 1, 45, 620, 640},     // seesaw
    {"gtoy4", 1, 60, 560, 350},     // playhouse
    {"gtoy5", 1, 75, 950, 620},     // roundabout
    {"gtoy6", 1, 90, 880, 370},     // climbing frame
    {"gtoy7", 1, 105, 1270, 650},   // trampoline
    {"gtoy8", 1, 120, 1190, 380},   // tent
    {"gtoy9", 1, 135, 1580, 650},   // paddling pool
    {"gtoy10", 1, 150, 1510, 370},  // bouncy castle
    {"gtoy11", 1, 165, 1880, 620},  // spring horse
    {"gtoy12", 1, 180, 1850, 380},  // slide
};

// Toys may outnumber `toysToSellNum`, so a row can be added without touching that number; only a
// table shorter than it stops the build.
static_assert(std::size(kToys) >= toysToSellNum);
// Here and for the facilities the match must be exact: adding or removing a row means changing the
// number in the same step, or the build stops.
static_assert(std::size(kPlayers) == playersToSellNum);
static_assert(std::size(kFacilities) == facilitiesToSellNum);

// `field` is a pointer to a member and tells which column holds the key, so one search serves both
// `Toy::name` and `Facility::imageName`. `Row` is deduced from the span, which is why callers pass
// the spans: a bare array such as `kToys` would not match the parameter.
template <class Row>
const Row* findRow(std::span<const Row> rows, std::string_view key, const char* Row::*field) {
    // Because `key` is a string view, each `const char*` is compared by its text. With two plain
    // pointers only the addresses would be compared, and equal names could be missed. Case counts:
    // "teddybear" does not find "teddyBear". If a name stood twice, the first row would win.
    const auto row = std::ranges::find(rows, key, field);
    // `&*row` turns the iterator into a plain pointer to the table's own row, not to a copy, so it
    // outlives the span that was passed by value. The end must be tested first, as it may not be
    // dereferenced.
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

// `constinit` makes the compiler prove that the spans are set up before any code runs, so
// initializers in other source files can use them already. Positions count from 0 in table order,
// and a full sheet has 16 frames: `toys[32]` is "dog", on sheet 32 / 16 + 1 = 3 at frame 32 % 16 +
// 1 = 1.
constinit const std::span<const Toy> toys = kToys;
constinit const std::span<const Toy> players = kPlayers;
constinit const std::span<const Facility> facilityLocs = kFacilities;

// Searches the toys only: "player1" gives null here, though characters have the same type. Callers
// must check for null before they use the row.
const Toy* findToy(std::string_view name) { return findRow(toys, name, &Toy::name); }
const Toy* findPlayer(std::string_view name) { return findRow(players, name, &Toy::name); }
// The key is the picture's name, such as "gtoy3"; the word "seesaw" beside that row is only a
// comment and finds nothing.
const Facility* findFacility(std::string_view imageName) {
    return findRow(facilityLocs, imageName, &Facility::imageName);
}

}  // namespace plimble::consts
