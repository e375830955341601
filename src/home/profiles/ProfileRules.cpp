/*
 * Checks and formats the text of a profile's name and age.
 */
#include "home/profiles/ProfileRules.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace plimble {

bool isValidName(std::string_view name) {
    const auto allowed = [](char c) {
        constexpr std::string_view kOthers = "0123456789'.%+-";
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || kOthers.find(c) != std::string_view::npos;
    };
    return !name.empty() && std::ranges::all_of(name, allowed);
}

std::optional<double> parseAge(std::string_view text) {
    constexpr double kTooOld = 100;
    double age = 0;
    const char* const end = text.data() + text.size();
    // The number must reach to the end of the text, so "4.5y" fails. Empty text passes this test
    // with age still 0, and the lower bound then turns it away.
    const bool isNumber = std::from_chars(text.data(), end, age, std::chars_format::fixed).ptr == end;
    return isNumber && age > 0 && age < kTooOld ? std::optional{age} : std::nullopt;
}

// Six significant digits without trailing zeros: 4.0 gives "4", 4.583333 gives "4.58333".
std::string formatAge(double age) { return fmt::format("{:g}", age); }

}  // namespace plimble
