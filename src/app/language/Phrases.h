#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plimble {

class I10l;

/// The text with the value in place of every "%s".
std::string fillIn(std::string text, std::string_view value);
std::string fillIn(std::string text, int value);

/// What a question asks for: a colour, a shape or both, as positions from 1 in `colorNames` and `shapeNames`.
struct Figure {
    std::optional<int> color{};
    std::optional<int> shape{};
};

// English strings the names together. A language with genders, cases or another word order has its own phrase for
// each shape: content/languages/README.md says how.

/// "Find the red triangle", from the key of an opening such as "questionFindThe".
std::string askForOne(const I10l& i10l, std::string_view openingKey, Figure figure);
/// "Touch all the red shapes".
std::string askForAll(const I10l& i10l, Figure figure);

}  // namespace plimble
