/*
 * Turns marked-up text into a phrase with plain words, their special pronunciations and the range
 * of words to keep. Sounds between slashes are replaced by made-up words first, so that each
 * counts as a single word when the brackets are turned into word numbers. The characters are
 * checked last, once the marks are gone.
 */
#include "content/sound/Phrase.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "content/sound/Statement.h"

namespace plimble::content {
namespace {

// The spaces around each entry make a search match whole phonemes only: "a" is not found, although
// "aa" is there. A lone "1", which is empty without its digit, is not found either.
constexpr std::string_view kPhonemes =
    " aa ae ah ao aw ax ay b ch d dh eh er ey f g hh ih iy jh k l m n ng ow oy p r s sh t th uh uw v w y z zh ";

// From "z uw1 - b ow0" comes the word "xqzuwqxbow" with two syllables, the first stressed. The
// stress digits are dropped from the phonemes and kept as a flag on the syllable.
Pronunciation parsePronunciation(std::string_view written) {
    // The made-up word spells out the sounds, so that two pronunciations in one batch never share one.
    Pronunciation result{.word = "xq", .syllables = {{}}};
    for (std::string phoneme : splitWords(written)) {
        if (phoneme == "-") {
            result.syllables.emplace_back();
            result.word += 'x';
            continue;
        }
        const bool stressed = phoneme.ends_with('1');
        if (stressed || phoneme.ends_with('0')) phoneme.pop_back();
        if (kPhonemes.find(' ' + phoneme + ' ') == std::string_view::npos) {
            throw std::runtime_error(fmt::format("unknown phoneme \"{}\"", phoneme));
        }
        result.word += stressed ? phoneme + 'q' : phoneme;
        result.syllables.back().stressed |= stressed;
        result.syllables.back().phonemes.push_back(phoneme);
    }
    return result;
}

void replacePronunciations(Phrase& phrase) {
    std::string& text = phrase.text;
    // Each search starts again at the front. That ends because the made-up words contain no slash.
    for (auto open = text.find('/'); open != std::string::npos; open = text.find('/')) {
        const auto close = text.find('/', open + 1);
        if (close == std::string::npos) throw std::runtime_error("phonemes without their closing \"/\"");
        phrase.pronunciations.push_back(parsePronunciation(text.substr(open + 1, close - open - 1)));
        text.replace(open, close - open + 1, phrase.pronunciations.back().word);
    }
}

int countWords(std::string_view text) { return static_cast<int>(splitWords(text).size()); }

// In "Find [the pink] one", one word precedes the opening bracket and three precede the closing
// one, so words 2 to 3 are kept. Without brackets, `close` is `npos` and the count takes in the
// whole text.
void removeBrackets(Phrase& phrase) {
    std::string& text = phrase.text;
    const auto open = text.find('[');
    const auto close = text.find(']');
    if ((open == std::string::npos) != (close == std::string::npos) || close < open) {
        throw std::runtime_error("unmatched bracket");
    }
    phrase.firstWord = open == std::string::npos ? 1 : countWords(text.substr(0, open)) + 1;
    phrase.lastWord = countWords(text.substr(0, close));
    std::erase(text, '[');
    std::erase(text, ']');
}

}  // namespace

Phrase parsePhrase(std::string_view written, double rate) {
    Phrase phrase{.text = std::string(written), .rate = rate};
    replacePronunciations(phrase);
    removeBrackets(phrase);
    // Empty text ends up here, with a last word of 0 and a first word of 1.
    if (phrase.lastWord < phrase.firstWord) throw std::runtime_error("nothing to say");
    // Bytes beyond ASCII are refused whether `char` is signed or not: they are either below the
    // space or above "~".
    if (std::ranges::any_of(phrase.text, [](char c) { return c < ' ' || c > '~' || c == '"' || c == '\\'; })) {
        throw std::runtime_error("the voice reads only plain ASCII without double quotes or backslashes");
    }
    return phrase;
}

}  // namespace plimble::content
