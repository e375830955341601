/*
 * Reads plain values out of JSON by their exact type, easing the match only between whole numbers
 * and doubles, and writes numbers back in their shortest fitting form. The strict whole-number
 * parser here also serves maps keyed by number, which are stored as a list or as an object.
 */
#include "app/json/Fields.h"

#include <charconv>
#include <cmath>

namespace plimble {
namespace {

/// Up to here a double holds every whole number.
constexpr double kLargestExact = 9007199254740992.0;
/// Beyond this key a list would be nearly all nulls.
constexpr int kLongestNumberedList = 1000;

// NaN fails the first test and infinity the second, so the casts to an integer that follow stay in
// range.
bool isWhole(double number) { return number == std::trunc(number) && std::abs(number) <= kLargestExact; }

template <class T>
bool decodeExactly(const Json& json, T& value) {
    const auto scalar = json.scalar();
    if (!scalar || !std::holds_alternative<T>(*scalar)) return false;
    value = std::get<T>(*scalar);
    return true;
}

}  // namespace

bool decode(const Json& json, bool& value) { return decodeExactly(json, value); }

bool decode(const Json& json, std::string& value) { return decodeExactly(json, value); }

bool decode(const Json& json, double& value) {
    std::int64_t whole = 0;
    // A 2 in a file is held as an integer, which the exact match for double would turn down.
    if (!decodeExactly(json, whole)) return decodeExactly(json, value);
    value = static_cast<double>(whole);
    return true;
}

bool decode(const Json& json, std::int64_t& value) {
    if (decodeExactly(json, value)) return true;
    // Beyond 2^53 a fraction's digits no longer say which whole number was meant.
    double number = 0;
    if (!decodeExactly(json, number) || !isWhole(number)) return false;
    value = static_cast<std::int64_t>(number);
    return true;
}

bool decode(const Json& json, int& value) {
    std::int64_t whole = 0;
    if (!decode(json, whole) || !std::in_range<int>(whole)) return false;
    value = static_cast<int>(whole);
    return true;
}

bool decode(const Json& json, Scalar& value) {
    auto scalar = json.scalar();
    if (!scalar) return false;
    value = *std::move(scalar);
    return true;
}

Json encodeNumber(double value) { return isWhole(value) ? Json{static_cast<std::int64_t>(value)} : Json{value}; }

std::optional<std::int64_t> wholeNumberIn(std::string_view text) {
    std::int64_t number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // `from_chars` stops at the first character that does not fit, so "12a" is refused, as are an
    // empty text, a leading space or plus, and a number beyond 64 bits.
    return error == std::errc{} && end == last ? std::optional{number} : std::nullopt;
}

std::string textOf(const Scalar& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // The double 5.0 becomes "5", like the integer 5, which `sameText` relies on.
    if (const auto* number = std::get_if<double>(&value)) return encodeNumber(*number).text();
    return Json{value}.text();
}

bool sameText(const Scalar& one, const Scalar& other) { return textOf(one) == textOf(other); }

std::map<std::int64_t, Json> numberedIn(const Json& json) {
    std::map<std::int64_t, Json> values;
    std::int64_t position = 0;
    for (const Json& item : json.items()) {
        // Nulls are counted too: [a, null, b] gives keys 1 and 3.
        ++position;
        if (item) values.emplace(position, item);
    }
    for (const auto& [key, member] : json.members()) {
        if (const auto number = wholeNumberIn(key)) values.emplace(*number, member);
    }
    return values;
}

Json numbered(const std::map<std::int64_t, Json>& values) {
    // Keys 1 and 3 make a list with a null between them; a key of 0 or of 1001 makes an object.
    // Emptiness is tested first because an empty map has no first key to look at.
    if (values.empty() || values.begin()->first < 1 || values.rbegin()->first > kLongestNumberedList) {
        Json object = Json::object();
        for (const auto& [key, value] : values) object.set(std::to_string(key), value);
        return object;
    }
    Json list = Json::list();
    for (std::int64_t position = 1; position <= values.rbegin()->first; ++position) {
        list.add(values.contains(position) ? values.at(position) : Json{});
    }
    return list;
}

}  // namespace plimble
