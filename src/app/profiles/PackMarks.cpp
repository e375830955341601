/*
 * Converts a pack's marks between JSON and a map of parts. Reading takes three passes over the
 * same value: the pack's own marks, the parts under numbers, then the parts under names. Writing
 * puts the own marks at the top level and sets the other parts beside them.
 */
#include "app/profiles/PackMarks.h"

#include "app/json/Fields.h"

namespace plimble {
namespace {

constexpr const char* kBestKey = "best";
constexpr char kLevelPrefix = 'L';

Marks readMarks(const Json& json) {
    Marks marks{.best = decoded<std::optional<double>>(json[kBestKey])};
    for (const auto& [key, value] : json.members()) {
        // "L12": true adds level 12, while "L12": false or a value that is no boolean adds
        // nothing.
        if (!key.starts_with(kLevelPrefix) || !decoded(value, false)) continue;
        const auto level = wholeNumberIn(key.substr(1));
        if (level && std::in_range<int>(*level)) marks.completed.insert(static_cast<int>(*level));
    }
    return marks;
}

Json writeMarks(const Marks& marks) {
    Json json = Json::object().set(kBestKey, encode(marks.best));
    for (const int level : marks.completed) json.set(kLevelPrefix + std::to_string(level), encode(true));
    return json;
}

}  // namespace

std::optional<PackMarks> PackMarks::fromJson(const Json& json) {
    if (!json.isObject() && !json.isList()) return std::nullopt;
    PackMarks pack;
    // The empty key is entered only if there are own marks, so toJson can start from a plain empty
    // object without it.
    if (Marks own = readMarks(json); own.count() > 0) pack.parts[""] = std::move(own);
    for (const auto& [size, part] : numberedIn(json)) pack.parts[std::to_string(size)] = readMarks(part);
    for (const auto& [key, part] : json.members()) {
        // Members such as "L3": true are not objects and were read above. An empty key is passed
        // over because it would replace the pack's own marks.
        if (part.isObject() && !key.empty()) pack.parts[key] = readMarks(part);
    }
    return pack;
}

Json PackMarks::toJson() const {
    const auto own = parts.find("");
    Json json = own == parts.end() ? Json::object() : writeMarks(own->second);
    for (const auto& [key, marks] : parts) {
        if (!key.empty()) json.set(key, writeMarks(marks));
    }
    // Marks that are all under sizes are a map keyed by numbers.
    const auto sizes = numberedIn(json);
    // With parts "2" and "3" both counts are 2 and the numbered form is written; with "2" and
    // "pack2" they are 1 and 2, and the object stays.
    return sizes.size() == json.members().size() ? numbered(sizes) : json;
}

}  // namespace plimble
