/*
 * Turns date texts into seconds since 1970 and Json values into indented log lines. A date passes
 * through strptime and then mktime, and what the parser leaves unread is taken as an offset in
 * minutes.
 */
#include "toolkit/Conversions.h"

#include <cstdlib>
#include <ctime>

#include <fmt/core.h>

#include "app/json/Json.h"

namespace plimble {
namespace {

/// Each gives what is left of the text, or null.
const char* readIso(const char* text, std::tm& time) {
    const char* rest = strptime(text, "%Y-%m-%d", &time);
    // The separator is skipped whatever it is. A date with no time after it gives null, so no time
    // stamp.
    return rest && *rest ? strptime(rest + 1, "%T", &time) : nullptr;
}

const char* readCtime(const char* text, std::tm& time) { return strptime(text, "%a %b %d %T %Z %Y", &time); }

}  // namespace

std::optional<std::int64_t> utils::makeTimeStamp(const std::string& text, DateFormat format) {
    std::tm time{};
    const char* rest = format == DateFormat::Iso ? readIso(text.c_str(), time) : readCtime(text.c_str(), time);
    if (!rest) return {};
    time.tm_isdst = -1;
    // A rest of "+60" adds 3600 seconds; an empty rest adds 0.
    return std::mktime(&time) + std::int64_t{60} * std::atoi(rest);
}

std::string utils::tableToString(const Json& value, int indent) {
    if (const auto scalar = value.scalar()) {
        return std::visit([](const auto& plain) { return fmt::format("{}", plain); }, *scalar);
    }
    auto entries = value.members();
    // Items are numbered after the members: behind two members the first item is "3".
    for (const Json& item : value.items()) entries.emplace_back(std::to_string(entries.size() + 1), item);

    std::string lines;
    for (const auto& [key, entry] : entries) {
        const std::string inner = tableToString(entry, indent + 2);
        lines += std::string(indent, ' ') + key + (entry.scalar() ? ": " + inner + "\n" : ":\n" + inner);
    }
    return lines;
}

}  // namespace plimble
