#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plimble {

/// One word, of the letters A to Z, digits and the marks ' . % + -.
bool isValidName(std::string_view name);
/// In years: a plain decimal number above 0 and below 100. Nothing for any other text.
std::optional<double> parseAge(std::string_view text);
/// As `parseAge` reads it: "4", "4.5".
std::string formatAge(double age);

}  // namespace plimble
