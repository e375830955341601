#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace plimble {

class Json;

/// Names something that the user made: the second in which it was made, or whatever a file's name was found to hold.
/// Ids are the same when their texts are. In a file, one that is a number is written as a number.
struct CreationId {
    std::string text;

    CreationId() = default;
    CreationId(std::string name) : text(std::move(name)) {}
    CreationId(std::int64_t number) : text(std::to_string(number)) {}

    std::optional<std::int64_t> number() const;
    auto operator<=>(const CreationId&) const = default;

    static std::optional<CreationId> fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace plimble
