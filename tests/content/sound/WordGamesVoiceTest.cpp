#include <algorithm>
#include <future>
#include <map>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../Built.h"
#include "content/listen/Listen.h"
#include "content/sound/Mp3.h"

namespace plimble::content {
namespace {

Sound clip(const std::string& name) { return decodeSound(readFile(built("res/sound/words/" + name + ".mp3"))); }

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// What each clip is heard as. The recogniser takes about a second for the phonemes of a clip, so a few run at once.
template <typename Hear>
std::vector<std::string> hearAll(const std::vector<std::string>& names, Hear hear) {
    constexpr std::size_t kAtOnce = 3;
    std::vector<std::string> heard;
    for (std::size_t first = 0; first < names.size(); first += kAtOnce) {
        std::vector<std::future<std::string>> running;
        for (std::size_t i = first; i < std::min(first + kAtOnce, names.size()); ++i) {
            running.push_back(std::async(std::launch::async, [&hear, &names, i] { return hear(clip(names[i])); }));
        }
        for (auto& result : running) heard.push_back(result.get());
    }
    return heard;
}

/// Whether the phonemes hold these ones in this order, perhaps with others between them.
bool holds(const std::string& heard, const std::string& wanted) {
    const std::vector<std::string> phonemes = wordsOf(heard);
    auto at = phonemes.begin();
    for (const std::string& phoneme : wordsOf(wanted)) {
        at = std::find(at, phonemes.end(), phoneme);
        if (at == phonemes.end()) return false;
        ++at;
    }
    return true;
}

const std::vector<std::string> kLetters = [] {
    std::vector<std::string> letters;
    for (char letter = 'a'; letter <= 'z'; ++letter) letters.emplace_back(1, letter);
    return letters;
}();

// Among all the letters' names, each is heard as its own: "d" as neither "g" nor "j", "e" as neither "a" nor "b". The
// letter games have names of their own, and the letter tracing speaks those that the other activities speak too.
TEST(WordGamesVoice, EachLetterIsHeardByItsName) {
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        EXPECT_EQ(heardWords(clip("letters/" + kLetters[i]), kLetters), kLetters[i]);
        EXPECT_EQ(heardWords(clip(fmt::format("../abc/abc{}", i + 1)), kLetters), kLetters[i]) << "abc" << i + 1;
    }
}

// A sound is heard as the sound it stands for, and a consonant never with the vowel of its name: "b" is not "bee".
TEST(WordGamesVoice, EachLetterAndBlendIsHeardAsItsSoundAndNotAsItsName) {
    struct Case {
        const char* key;
        std::vector<const char*> sounds;  // any one of these
        const char* name = nullptr;
    };
    const Case cases[] = {
        {"a", {"AE"}, "EY"},
        {"b", {"B"}, "B IY"},
        {"c", {"K"}, "S IY"},
        {"d", {"D"}, "D IY"},
        {"e", {"EH"}, "IY"},
        {"f", {"F"}, "EH F"},
        {"g", {"G"}, "JH IY"},
        {"h", {"HH"}, "EY CH"},
        {"i", {"IH"}, "AY"},
        {"j", {"JH"}, "JH EY"},
        {"k", {"K"}, "K EY"},
        {"l", {"L"}, "EH L"},
        {"m", {"M"}, "EH M"},
        {"n", {"N"}, "EH N"},
        {"o", {"AA", "AO"}, "OW"},
        {"p", {"P"}, "P IY"},
        {"q", {"K W", "K R", "K UW"}, "Y UW"},
        {"r", {"R", "ER"}, "AA R"},
        {"s", {"S"}, "EH S"},
        {"t", {"T"}, "T IY"},
        {"u", {"AH"}, "Y UW"},
        {"v", {"V"}, "V IY"},
        {"w", {"W", "UW"}, "D AH B"},
        {"x", {"K S"}, "EH K S"},
        {"y", {"Y", "IY"}, "W AY"},
        {"z", {"Z"}, "Z IY"},
        {"bl", {"B L"}},
        {"br", {"B R", "B ER"}},
        {"ch", {"CH"}},
        {"cl", {"K L"}},
        {"cr", {"K R", "K ER"}},
        {"dr", {"D R", "D ER", "JH R", "JH ER"}},
        {"fl", {"F L"}},
        {"fr", {"F R", "F ER"}},
        {"gl", {"G L"}},
        {"gr", {"G R", "G ER"}},
        {"pl", {"P L"}},
        {"pr", {"P R", "P ER"}},
        {"sc", {"S K"}},
        {"sk", {"S K"}},
        {"sl", {"S L"}},
        {"sp", {"S P"}},
        {"sh", {"SH"}},
        {"st", {"S T"}},
        {"sw", {"S W"}},
        {"tr", {"T R", "T ER", "CH R", "CH ER"}},
        {"th", {"TH"}},
        {"wh", {"W", "UW"}},
        {"tw", {"T W", "T UW"}},
    };
    std::vector<std::string> names;
    for (const Case& sound : cases) names.push_back(std::string("sounds/") + sound.key);
    const std::vector<std::string> heard = hearAll(names, [](const Sound& sound) { return heardPhonemes(sound); });
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& sound = cases[i];
        SCOPED_TRACE(std::string(sound.key) + " is heard as " + heard[i]);
        EXPECT_TRUE(std::ranges::any_of(sound.sounds, [&](const char* wanted) { return holds(heard[i], wanted); }));
        if (sound.name) {
            EXPECT_FALSE(holds(heard[i], sound.name));
        }
    }
}

// Each praise and prompt is heard as what it says, among all the others.
TEST(WordGamesVoice, EachPraiseAndPromptSaysItsWords) {
    const std::pair<const char*, const char*> lines[] = {
        {"congrats", "congratulations"},
        {"awesome", "awesome"},
        {"greatjob", "great job"},
        {"welldone", "well done"},
        {"wonderful", "wonderful"},
        {"awesomejob", "awesome job"},
        {"thatsgreat", "that's great"},
        {"goodjob", "good job"},
        {"yourright", "you're right"},
        {"thatscorrect", "that's correct"},
        {"excellent", "excellent"},
        {"oopstryagain", "oops try again"},
        {"stayinthelines", "stay in the lines"},
        {"traceovereverynumber", "trace over every number"},
        {"onemoretime", "one more time"},
        {"tryagain", "try again"},
        {"letstryagain", "let's try again"},
        {"yourgettingcloser", "you're getting closer"},
        {"soclosetryagain", "so close try again"},
        {"nowyoutry", "now you try"},
        {"again", "again"},
        {"letswritetheword", "let's write the word"},
        {"canyoutraceeachletter", "can you trace each letter"},
        {"nowtraceeachletter", "now trace each letter"},
    };
    std::vector<std::string> phrases;
    for (const auto& [file, words] : lines) phrases.emplace_back(words);
    for (const auto& [file, words] : lines) EXPECT_EQ(heardWords(clip(file), phrases), words) << file;
}

/// What the voice says for each word picture: the word in its sentence's brackets, with a hyphen said as a space, or
/// the word itself where the brackets hold phonemes.
std::map<std::string, std::string> spokenWords() {
    std::map<std::string, std::string> spoken;
    std::istringstream lines(readFile(kProject / "content/sound/speech/words.txt"));
    const std::regex line(R"(^(\w+):[^\[]*\[([^\]]+)\])");
    for (std::string text; std::getline(lines, text);) {
        std::smatch found;
        if (!std::regex_search(text, found, line)) continue;
        std::string said = found[2].str().starts_with('/') ? found[1].str() : found[2].str();
        std::ranges::replace(said, '-', ' ');
        std::ranges::transform(said, said.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        spoken[found[1]] = said;
    }
    return spoken;
}

/// The words that a game deals together, zone by zone: the pictures between which a child tells by ear.
std::vector<std::vector<std::string>> wordLists() {
    std::vector<std::vector<std::string>> lists;
    for (const char* pack : {"FindOddWord", "SpellWords", "Slingshot", "WriteWords"}) {
        const nlohmann::json data = readJson(built(fmt::format("res/packs/{}/levels.json", pack)));
        for (const nlohmann::json& zone : data["levels"]) {
            lists.emplace_back();
            for (const nlohmann::json& level : zone) lists.back().push_back(level.is_string() ? level : level["file"]);
        }
    }
    for (const char* zone : {"beginningsounds", "endingsounds", "middlesounds", "blendsplus"}) {
        lists.emplace_back();
        for (const nlohmann::json& item : readJson(built(fmt::format("res/packs/SortWords/data/{}.json", zone)))) {
            const std::string file = item["file"];
            lists.back().push_back(file.substr(0, file.find('.')));
        }
    }
    return lists;
}

// Every word clip is heard as its own word among the others of each list that deals it.
TEST(WordGamesVoice, EachWordIsHeardAsItselfAmongTheWordsOfItsLists) {
    const std::map<std::string, std::string> spoken = spokenWords();
    int lists = 0;
    for (const std::vector<std::string>& list : wordLists()) {
        std::vector<std::string> words;
        for (const std::string& word : list) {
            if (std::ranges::find(words, word) == words.end()) words.push_back(word);
        }
        std::vector<std::string> candidates;
        for (const std::string& word : words) {
            ASSERT_TRUE(spoken.contains(word)) << word;
            candidates.push_back(spoken.at(word));
        }
        std::vector<std::string> names;
        for (const std::string& word : words) names.push_back("Words/" + word);
        const std::vector<std::string> heard =
            hearAll(names, [&candidates](const Sound& sound) { return heardWords(sound, candidates); });
        for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(heard[i], candidates[i]) << "list " << lists;
        ++lists;
    }
    EXPECT_EQ(lists, 20);
}

}  // namespace
}  // namespace plimble::content
