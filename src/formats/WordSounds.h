#pragma once

#include <array>
#include <span>
#include <string_view>

/// The sounds that the word games ask for, and the bins of the recycling pack. The games act on them and the content
/// builder refuses a word list or a picture that names any other, so both take them from here.
namespace plimble::wordSounds {

/// The blends and digraphs, in the order of their sounds' table.
inline constexpr std::array<std::string_view, 23> blends{"bl", "br", "ch", "cl", "cr", "dr", "fl", "fr",
                                                         "gl", "gr", "pl", "pr", "sc", "sk", "sl", "sp",
                                                         "sh", "st", "sw", "tr", "th", "wh", "tw"};

inline constexpr std::array<std::string_view, 20> beginnings{"b", "c", "d", "f", "g", "h", "j", "k", "l", "m",
                                                             "n", "p", "q", "r", "s", "t", "v", "w", "y", "z"};
inline constexpr std::array<std::string_view, 12> endings{"x", "t", "d", "g", "l", "k", "s", "b", "f", "m", "n", "p"};
inline constexpr std::array<std::string_view, 5> vowels{"a", "e", "i", "o", "u"};

/// The sounds from which odd one out draws the shared one: beginning sounds, ending sounds, middle vowels and blends,
/// for zones 1 to 4. Any other zone is zone 1.
constexpr std::span<const std::string_view> oddSounds(int zone) {
    switch (zone) {
        case 2: return endings;
        case 3: return vowels;
        case 4: return blends;
        default: return beginnings;
    }
}

/// A sorting bin takes this many pictures at most, and the content builder gives each sound of a set as many.
inline constexpr int kMostInBin = 6;

/// A recycling bin, with the picture shown inside it and that picture's scale there.
struct WasteBin {
    const char* name;  ///< Both its label and its key, and the folder of its pictures.
    const char* sample;
    double scale;
};

inline constexpr std::array<WasteBin, 6> wasteBins{{
    {"Organic", "strawberry", 0.34},
    {"Paper", "paper10", 0.65},
    {"Glass", "glass1", 0.65},
    {"Metal", "coke2", 0.75},
    {"Plastic", "cup3", 0.5},
    {"Electronic", "robot3", 0.5},
}};

}  // namespace plimble::wordSounds
