/*
 * Turns numbers into text, letters and spoken clips, and reads them back. The letter mode rests on
 * the order of the ASCII letters, with 1 to 52 as its range, which is not checked. Reading a
 * letter back ignores its case, so 27 is written as "a" but "a" is read as 1. Digit grouping takes
 * its marks from the device's language and country.
 */
#include "toolkit/Numerals.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "media/Music.h"

namespace plimble {
namespace {

constexpr int kLetters = 26;

bool writesDecimalComma(const DeviceFacts& device) {
    constexpr std::string_view kLanguages[]{"bg", "ca", "cs", "da", "de", "el", "es", "fi", "fr",
                                            "hr", "hu", "id", "it", "nb", "nl", "pl", "pt", "ro",
                                            "ru", "sk", "sl", "sr", "sv", "tr", "uk", "vi"};
    constexpr std::string_view kPointCountries[]{"CH", "MX", "US"};
    // The country can overrule the language: Spanish writes a comma in Spain but a point in
    // Mexico.
    return std::ranges::count(kLanguages, device.language) > 0 &&
           std::ranges::count(kPointCountries, device.country) == 0;
}

}  // namespace

std::string utils::num2Text(int number, SeqMode mode) {
    if (mode != SeqMode::EnABC) return std::to_string(number);
    return {static_cast<char>(number <= kLetters ? 'A' + number - 1 : 'a' + number - kLetters - 1)};
}

void utils::num2voice(App& app, int number, SeqMode mode) {
    // Both cases share a clip, so 27 speaks "abc1" just as 1 does.
    const std::string id = mode == SeqMode::EnABC ? fmt::format("abc{}", number > kLetters ? number - kLetters : number)
                                                  : fmt::format("num{}", number);
    app.after(10ms, [&app, id] { app.music().speak(app, {id}); });
}

int utils::abc2num(std::string_view text, SeqMode mode) {
    if (text.empty()) return 0;
    // Capitals come before small letters in ASCII, so "C" gives 'C' - 'A' + 1 = 3, and "c" gives 3
    // as well.
    if (mode == SeqMode::EnABC) return text.front() - (text.front() < 'a' ? 'A' : 'a') + 1;
    int number = 0;
    // Reading stops at the first character that is not a digit, so "12a" gives 12. Text without a
    // leading number, or with one too large for an int, leaves the 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string utils::GroupDigits(App& app, double number) {
    constexpr std::size_t kGroup = 3;
    const bool comma = writesDecimalComma(app.engine().device().facts());
    std::string text = fmt::format("{:.14g}", std::abs(number));
    // Only the digits before the point or exponent are grouped. In "1234567.5" end starts at 7,
    // and marks go in at 4 and then at 1, from right to left so that the places still to come do
    // not shift.
    std::size_t end = std::min(text.find_first_not_of("0123456789"), text.size());
    // The decimal point is changed before the grouping marks go in, or the grouping points would
    // turn into commas as well.
    if (comma) std::ranges::replace(text, '.', ',');
    while (end > kGroup) text.insert(end -= kGroup, comma ? "." : ",");
    return number < 0 ? "-" + text : text;
}

}  // namespace plimble
