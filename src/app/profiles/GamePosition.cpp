/*
 * Turns a zone into its text key and into JSON, and reads it back: a plain zone is a number, a
 * sub-pack is prefixed text, which keeps zone 3 and "pack3" distinct.
 */
#include "app/profiles/GamePosition.h"

#include "app/json/Fields.h"

namespace plimble {
namespace {

constexpr std::string_view kSubPackPrefix = "pack";

}  // namespace

std::string Zone::key() const { return std::string{isSubPack ? kSubPackPrefix : ""} + std::to_string(number); }

std::optional<Zone> Zone::fromJson(const Json& json) {
    if (int number = 0; decode(json, number)) return Zone{number};
    const auto text = decoded<std::string>(json);
    if (!text.starts_with(kSubPackPrefix)) return std::nullopt;
    const auto number = wholeNumberIn(text.substr(kSubPackPrefix.size()));
    // Checked before the narrowing cast; "pack70000" gives no zone.
    if (!number || !std::in_range<short>(*number)) return std::nullopt;
    return subPack(static_cast<int>(*number));
}

Json Zone::toJson() const { return isSubPack ? encode(key()) : encode(number); }

}  // namespace plimble
