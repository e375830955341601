/*
 * Holds the fixed table of downloadable packs and publishes it as a read-only span. Each row fills
 * the leading fields of RemotePackEntry by position, so the order of values in a row must follow
 * the order of the struct's fields. Trailing fields that a row omits keep the struct's defaults:
 * one archive, no version and no minimum build. The rows stand in ascending order of their third
 * value.
 */
#include "app/consts/RemotePacks.h"

namespace plimble::consts {
namespace {

// Named so that a row shows what its fifth value, hasLib2x, says; a bare true or false there would
// be hard to read.
constexpr bool kWith2x = true;
constexpr bool kOnly1x = false;
// Needed by a row that gives a number of archives but no age, because values are matched by
// position. In the SpotDiff row the closing 2 reaches zipFiles only since this stands before it;
// without it the 2 would become the age.
constexpr std::optional<int> kAnyAge;

// Name, group, order, levels, archives, youngest age, parts.
constexpr RemotePackEntry kRemotePacks[] = {
    {"christmaspuzzle", PackGroup::Puzzle, 10, 18, kWith2x},
    {"carpuzzle", PackGroup::Puzzle, 20, 48, kWith2x},
    {"seapuzzle", PackGroup::Puzzle, 21, 36, kWith2x},
    {"zoopuzzle", PackGroup::Puzzle, 22, 36, kWith2x},
    {"birdspuzzle", PackGroup::Puzzle, 23, 36, kWith2x},
    {"dogspuzzle", PackGroup::Puzzle, 24, 30, kWith2x},
    {"easterpuzzle", PackGroup::Puzzle, 25, 38, kWith2x},
    {"farmpuzzle", PackGroup::Puzzle, 26, 36, kWith2x},
    {"halloweenpuzzle", PackGroup::Puzzle, 27, 20, kWith2x},
    {"insectspuzzle", PackGroup::Puzzle, 28, 36, kWith2x},
    {"princesspuzzle", PackGroup::Puzzle, 29, 24, kWith2x},
    {"animalcarpuzzle", PackGroup::Puzzle, 30, 36, kWith2x},
    {"christmaspuzzle2", PackGroup::Puzzle, 40, 27, kWith2x},
    {"realanimalpuzzle", PackGroup::Puzzle, 50, 50, kOnly1x},
    {"realzubopuzzle", PackGroup::Puzzle, 51, 46, kOnly1x},
    {"realcatspuzzle", PackGroup::Puzzle, 52, 44, kOnly1x},
    {"realdogspuzzle", PackGroup::Puzzle, 53, 50, kOnly1x},
    {"realhorsepuzzle", PackGroup::Puzzle, 54, 45, kOnly1x},
    {"realdogsandcatspuzzle", PackGroup::Puzzle, 55, 40, kOnly1x},
    {"zubodots", PackGroup::Games, 100, 144, kWith2x},
    {"zubomaze", PackGroup::Games, 101, 36, kWith2x},
    {"christmasmaze", PackGroup::Games, 110, 36, kOnly1x},
    {"flow", PackGroup::Games, 200, 600, kWith2x},
    {"balloonPop", PackGroup::Games, 201, 1, kOnly1x},
    {"SpotDiff", PackGroup::Games, 210, 80, kOnly1x, kAnyAge, 2},
    {"tripToZoo", PackGroup::Story, 500, 1, kOnly1x, 1},
    {"thingsThatGo", PackGroup::Story, 501, 1, kOnly1x, 1},
    {"myVegGarden", PackGroup::Story, 502, 1, kOnly1x, 1},
    {"farmAnimals", PackGroup::Story, 503, 1, kOnly1x, 1},
    {"fourBalloons", PackGroup::Story, 504, 1, kOnly1x, 1},
    {"adventureInTheJungle", PackGroup::Story, 550, 1, kOnly1x, 2},
    {"theCircus", PackGroup::Story, 551, 1, kOnly1x, 2},
    {"myToys", PackGroup::Story, 552, 1, kOnly1x, 2},
    {"animalBand", PackGroup::Story, 553, 1, kOnly1x, 2},
    {"summerTime", PackGroup::Story, 554, 1, kOnly1x, 2},
    {"solarSystem", PackGroup::Story, 650, 1, kOnly1x, 4},
    {"grumbleduff", PackGroup::Story, 700, 1, kWith2x, 5},
    {"LittleRedRidingHood", PackGroup::Story, 710, 1, kWith2x, 5},
    {"BeautyAndBeast", PackGroup::Story, 720, 1, kWith2x, 5},
    {"SnowWhite", PackGroup::Story, 730, 1, kWith2x, 5},
    {"Rapunzel", PackGroup::Story, 740, 1, kWith2x, 5},
    {"ThreeLittlePigs", PackGroup::Story, 750, 1, kWith2x, 5},
    {"SleepingBeauty", PackGroup::Story, 760, 1, kWith2x, 5},
    {"SortWaste", PackGroup::Create, 3110, 1, kOnly1x},
};

}  // namespace

// The header's extern declaration gives this const external linkage, which it would otherwise
// lack. Being constinit, it is set before any code runs, so even the initialiser of another global
// may read it.
constinit const std::span<const RemotePackEntry> remotePacks = kRemotePacks;

}  // namespace plimble::consts
