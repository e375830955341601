/*
 * Converts ids between text and JSON, using a JSON number only where the text would come back
 * unchanged.
 */
#include "app/documents/CreationId.h"

#include "app/json/Fields.h"

namespace plimble {

std::optional<std::int64_t> CreationId::number() const {
    // Fifteen digits are what every reader of JSON keeps exactly.
    constexpr std::size_t kMostDigits = 15;
    const auto value = wholeNumberIn(text);
    // Comparing with the number's own spelling keeps "007" and "-0" as texts, since their digits
    // would change.
    return value && text.size() <= kMostDigits && std::to_string(*value) == text ? value : std::nullopt;
}

std::optional<CreationId> CreationId::fromJson(const Json& json) {
    if (std::int64_t number = 0; decode(json, number)) return number;
    if (std::string text; decode(json, text)) return text;
    return std::nullopt;
}

Json CreationId::toJson() const { return number() ? encode(number()) : encode(text); }

}  // namespace plimble
