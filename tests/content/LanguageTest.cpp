/*
 * Compares each translation with the English table. The tables are flattened to maps from path to
 * text, so nested texts and lists can be compared key by key in both directions. The lists that
 * depend on grammar are kept out of these maps and get a test of their own, which reads the table
 * again.
 */
#include <algorithm>
#include <map>

#include <gmock/gmock.h>

#include "Built.h"

namespace plimble::content {
namespace {

using nlohmann::json;

/// The lists that a language fills only if its grammar needs them, and their lengths when it does.
const std::map<std::string, size_t> kGrammarLists = {{"oneFigure", 14}, {"allFigures", 14}, {"colorForms", 11}};

json tableOf(const std::string& language) { return readJson(kProject / "content/languages" / (language + ".json")); }

/// Every text under its path, such as "/toys/duck" or "/salutations/3".
std::map<std::string, std::string> textsOf(const std::string& language) {
    json table = tableOf(language);
    table.erase("fileVersion");
    // An empty list would flatten to null, and null can't be converted to a string: the conversion
    // to the map would throw.
    for (const auto& [key, length] : kGrammarLists) table.erase(key);
    return table.flatten();
}

// Joins each percent sign and the character after it, in order: "%d of %s" gives "%d%s". A
// translation that swaps the two therefore doesn't match.
std::string placeholdersIn(const std::string& text) {
    std::string found;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) found += text.substr(at, 2);
    return found;
}

class LanguageTest : public testing::TestWithParam<std::string> {
protected:
    const std::map<std::string, std::string> english = textsOf("en");
    const std::map<std::string, std::string> texts = textsOf(GetParam());
};

TEST_P(LanguageTest, HasTheTextsAndPlaceholdersOfEnglish) {
    for (const auto& [path, text] : english) {
        const auto translated = texts.find(path);
        // An empty translation counts as missing, even if the English text is empty too.
        if (translated == texts.end() || translated->second.empty()) {
            ADD_FAILURE() << "no text for " << path;
        } else {
            EXPECT_EQ(placeholdersIn(translated->second), placeholdersIn(text)) << path;
        }
    }
    for (const auto& [path, text] : texts) EXPECT_TRUE(english.contains(path)) << "English has no " << path;
}

TEST_P(LanguageTest, IsNotLeftInEnglish) {
    size_t same = 0;
    for (const auto& [path, text] : texts) {
        const bool namesPeople = path.starts_with("/aboutDetails/");
        if (namesPeople || !english.contains(path) || english.at(path) != text) continue;
        ++same;
        // Equal names of one or two words are only counted. Two spaces, as in "Find the robot",
        // make a phrase that should differ.
        EXPECT_LT(std::ranges::count(text, ' '), 2) << path << " is still \"" << text << '"';
    }
    EXPECT_LT(same, texts.size() / 8);  // a robot is a robot in many languages
}

TEST_P(LanguageTest, EveryFigurePhraseChoosesAFormThatEveryColorHas) {
    const json table = tableOf(GetParam());
    for (const auto& [key, length] : kGrammarLists) EXPECT_THAT(table.at(key).size(), testing::AnyOf(0, length)) << key;

    const json& colors = table.at("colorForms");
    // Without colour forms, a phrase can only use slot 1.
    const size_t forms = colors.empty() ? 1 : colors.front().size();
    for (const json& color : colors) EXPECT_EQ(color.size(), forms) << color;
    // The whole phrase must match, so it has exactly one slot and no other brace. With 3 forms the
    // slot is {1}, {2} or {3}; the range takes a single digit.
    const std::string oneSlot = "[^{}]*[{][1-" + std::to_string(forms) + "][}][^{}]*";
    for (const char* key : {"oneFigure", "allFigures"}) {
        EXPECT_THAT(table.at(key).get<std::vector<std::string>>(), testing::Each(testing::MatchesRegex(oneSlot)));
    }
}

// English is left out, as it would fail the comparison with itself. The codes also become test
// names, where a hyphen isn't allowed.
INSTANTIATE_TEST_SUITE_P(Translations, LanguageTest,
                         testing::Values("de", "es", "fr", "hi", "it", "ja", "ko", "ms", "nl", "pt", "ru", "th", "zhCN",
                                         "zhTW"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace plimble::content
