#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plimble {

class Json;

enum class DateFormat {
    Iso,    ///< "2024-03-15T12:00:00+60": the number at the end is in minutes, and may be left out.
    Ctime,  ///< "Fri Mar 15 12:00:00 GMT 2024": the zone is ignored.
};

namespace utils {

/// Seconds since 1970 of a date and time by the local clock, plus its offset. Absent for a text of another form.
std::optional<std::int64_t> makeTimeStamp(const std::string& text, DateFormat format = DateFormat::Iso);

/// For a log: a line for each member or item, with what is nested two blanks deeper.
std::string tableToString(const Json& value, int indent = 0);

}  // namespace utils
}  // namespace plimble
