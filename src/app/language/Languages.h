#pragma once

#include "app/language/I10l.h"

namespace plimble {

/// The languages that ship with the app, English first.
std::vector<LanguageEntry> builtInLanguages();

/// The id that a device's language and country would have in that list: "de", "zhCN".
std::string languageIdOf(std::string language, std::string country);

}  // namespace plimble
