#pragma once

#include <string>

#include "app/json/Json.h"

namespace plimble {

/// A language's table in the form that translators work on: `<string>`, `<list>` and `<map>` elements, each with the
/// `name` of its key.
std::string stringsToXml(const Json& table);
/// Absent for a text that is not XML.
Json stringsFromXml(const std::string& xml);

}  // namespace plimble
