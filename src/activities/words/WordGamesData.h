#pragma once

#include <array>
#include <string_view>

/// The sound clips that the word games share.
namespace plimble::wordGamesData {

/// Said in turn when a finger strays from a letter's line; each is an MP3 of the words' sound folder.
inline constexpr std::array<std::string_view, 8> offPathAudio{
    "oopstryagain", "stayinthelines", "traceovereverynumber", "onemoretime",
    "tryagain",     "letstryagain",   "yourgettingcloser",    "soclosetryagain",
};

}  // namespace plimble::wordGamesData
