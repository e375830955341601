#pragma once

#include <array>
#include <string_view>

/// The words that a story page's objects may use for what they do. The app acts on them and the content builder
/// refuses a story with any other, so both take them from here.
namespace plimble::consts {

/// What a story's object can do, in the order of the string list "moveOptions". The real moves begin at the third.
inline constexpr std::array<std::string_view, 15> toyActions{
    "none", "random", "left",     "right",     "bottomLeft", "bottomRight", "topLeft",   "topRight",
    "down", "up",     "rotate90", "rotate360", "pop",        "bounceRight", "bounceLeft"};

/// The actions of the dog's day, the one story with moves of its own.
inline constexpr std::array<std::string_view, 18> grumbleduffActions{"sunSpeck",
                                                                     "dirtFlower",
                                                                     "createAndDropLeaves",
                                                                     "dropLeaf",
                                                                     "createSmokeAndHide",
                                                                     "windowHide",
                                                                     "dog3run",
                                                                     "dream",
                                                                     "jumpCat",
                                                                     "dropApple",
                                                                     "createAndDropApple",
                                                                     "fly",
                                                                     "jumpAndBirdFly",
                                                                     "dog8run",
                                                                     "dog9run",
                                                                     "moveBoard",
                                                                     "pullDog",
                                                                     "runAll"};

}  // namespace plimble::consts
