#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plimble::stringFuncs {

/// The characters of a text, one entry each, in order: "cat" gives "c", "a", "t". The word games spell with it.
inline std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> letters;
    letters.reserve(text.size());
    for (const char c : text) letters.emplace_back(1, c);
    return letters;
}

}  // namespace plimble::stringFuncs
