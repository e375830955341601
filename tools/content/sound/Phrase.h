#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plimble::content {

constexpr double kSlowestRate = 0.25;
constexpr double kFastestRate = 2;

/// A word that is given by its sounds.
struct Pronunciation {
    struct Syllable {
        std::vector<std::string> phonemes;
        bool stressed = false;
    };

    std::string word;  ///< Made up; stands for it in the text.
    std::vector<Syllable> syllables;
};

/// Something for the voice to say.
struct Phrase {
    std::string text;
    std::vector<Pronunciation> pronunciations;
    /// The words to keep, counted from 1. The rest only shape their intonation.
    int firstWord = 1;
    int lastWord = 1;
    /// Below 1 is slower than ordinary speech.
    double rate = 1;
};

/// Reads English text with two kinds of mark:
/// - `[Find the] pink one` keeps only the words in brackets;
/// - `/z uw1 - b ow0/` is a word in CMU phonemes, with `-` between syllables and `1` on the stressed vowel.
Phrase parsePhrase(std::string_view written, double rate);

}  // namespace plimble::content
