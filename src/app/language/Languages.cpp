/*
 * Supplies the starting list of languages, and turns a device's language and country into an id of
 * the form that the list uses.
 */
#include "app/language/Languages.h"

#include <cctype>

namespace plimble {

std::vector<LanguageEntry> builtInLanguages() {
    // English has to stay first: `I10l` starts out with "en" at index 1.
    return {
        {"en", 1, "English (US)", "English"},
        {"de", 1, "German", "Deutsch"},
        {"es", 1, "Spanish (Spain)", "Español"},
        {"fr", 1, "French", "Français"},
        {"hi", 1, "Hindi", "हिन्दी"},
        {"it", 1, "Italian", "Italiano"},
        {"ja", 1, "Japanese", "日本語"},
        {"ko", 1, "Korean", "한국어"},
        {"ms", 1, "Malay", "Melayu"},
        {"nl", 1, "Dutch", "Nederlands"},
        {"pt", 1, "Portuguese", "Português"},
        {"ru", 1, "Russian", "Русский"},
        {"th", 1, "Thai", "ไทย"},
        {"zhCN", 1, "Chinese (Simplified)", "中文 (CN)"},
        {"zhTW", 1, "Chinese (Traditional)", "漢語 (TW)"},
    };
}

// The country matters for Chinese alone: "zh-" with "cn" gives "zhCN", and another country, or
// none, gives "zhTW".
std::string languageIdOf(std::string language, std::string country) {
    std::erase_if(language, [](char letter) { return letter == '-' || letter == '_'; });
    if (language != "zh") return language;
    for (char& letter : country) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return country == "CN" ? "zhCN" : "zhTW";
}

}  // namespace plimble
