#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plimble {

/// How the letters that the keys type become text.
enum class Composing {
    None,    ///< Each key types its letter.
    Hangul,  ///< Jamo are put together into syllables (see `HangulComposer`).
    Kana,    ///< The last kana waits, so that the voicing and small keys can change it (see `KanaComposer`).
};

/// The letter keys of an on-screen keyboard: rows of keys, each row a list of the texts that its keys type.
struct KeyboardLayout {
    std::vector<std::vector<std::string>> letters;
    /// What the shift key shows instead. Empty where there is no shift key.
    std::vector<std::vector<std::string>> shifted;
    /// Capitals and double consonants go back to the plain letters after one key; a second page of letters stays.
    bool shiftsOnce = true;
    Composing composing = Composing::None;
    /// For scripts whose letters stand small in their fonts.
    double labelScale = 1;
    /// The label of the key that goes back to these letters from the digits.
    std::string name = "ABC";
};

/// The letters of a language that has an alphabet of its own, by the language's id ("ru", "ko", "th", "hi", "ja"),
/// and Latin letters for any other.
const KeyboardLayout& keyboardLayoutFor(std::string_view language);
/// Digits and the signs that names, ages and titles use.
const KeyboardLayout& digitsLayout();

}  // namespace plimble
