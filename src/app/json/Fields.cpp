#include "app/json/Fields.h"

#include <charconv>
#include <cmath>

namespace plimble {
namespace {

/// Up to here a double holds every whole number.
constexpr double kLargestExact = 9007199254740992.0;
/// Beyond this key a list would be nearly all nulls.
constexpr int kLongestNumberedList = 1000;

bool isWhole(double number) { return number == std::trunc(number) && std::abs(number) < kLargestExact; }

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
    if (!decodeExactly(json, whole)) return decodeExactly(json, value);
    value = static_cast<double>(whole);
    return true;
}

bool decode(const Json& json, std::int64_t& value) {
    double number = 0;
    if (!decode(json, number) || !isWhole(number)) return false;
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
    return error == std::errc{} && end == last ? std::optional{number} : std::nullopt;
}

std::map<int, Json> numberedIn(const Json& json) {
    std::map<int, Json> values;
    int position = 0;
    for (const Json& item : json.items()) {
        ++position;
        if (item) values.emplace(position, item);
    }
    for (const auto& [key, member] : json.members()) {
        const auto number = wholeNumberIn(key);
        if (number && std::in_range<int>(*number)) values.emplace(static_cast<int>(*number), member);
    }
    return values;
}

Json numbered(const std::map<int, Json>& values) {
    if (values.empty() || values.begin()->first < 1 || values.rbegin()->first > kLongestNumberedList) {
        Json object = Json::object();
        for (const auto& [key, value] : values) object.set(std::to_string(key), value);
        return object;
    }
    Json list = Json::list();
    for (int position = 1; position <= values.rbegin()->first; ++position) {
        list.add(values.contains(position) ? values.at(position) : Json{});
    }
    return list;
}

}  // namespace plimble
