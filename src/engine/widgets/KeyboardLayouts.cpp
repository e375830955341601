#include "engine/widgets/KeyboardLayouts.h"

#include <sstream>

namespace plimble {
namespace {

/// Keys apart by spaces.
std::vector<std::vector<std::string>> rows(std::initializer_list<std::string_view> lines) {
    std::vector<std::vector<std::string>> keys;
    for (const std::string_view line : lines) {
        std::istringstream words{std::string{line}};
        auto& row = keys.emplace_back();
        for (std::string key; words >> key;) row.push_back(key);
    }
    return keys;
}

KeyboardLayout latin() {
    return {.letters = rows({"q w e r t y u i o p", "a s d f g h j k l", "z x c v b n m"}),
            .shifted = rows({"Q W E R T Y U I O P", "A S D F G H J K L", "Z X C V B N M"})};
}

/// The order that Russian keyboards have.
KeyboardLayout russian() {
    return {.letters = rows({"й ц у к е н г ш щ з х ъ", "ф ы в а п р о л д ж э", "я ч с м и т ь б ю ё"}),
            .shifted = rows({"Й Ц У К Е Н Г Ш Щ З Х Ъ", "Ф Ы В А П Р О Л Д Ж Э", "Я Ч С М И Т Ь Б Ю Ё"}),
            .name = "АБВ"};
}

/// The two-set layout of Korean keyboards: consonants on the left, vowels on the right; shift gives the tense
/// consonants and the two vowels that have no key of their own.
KeyboardLayout korean() {
    return {.letters = rows({"ㅂ ㅈ ㄷ ㄱ ㅅ ㅛ ㅕ ㅑ ㅐ ㅔ", "ㅁ ㄴ ㅇ ㄹ ㅎ ㅗ ㅓ ㅏ ㅣ", "ㅋ ㅌ ㅊ ㅍ ㅠ ㅜ ㅡ"}),
            .shifted = rows({"ㅃ ㅉ ㄸ ㄲ ㅆ ㅛ ㅕ ㅑ ㅒ ㅖ", "ㅁ ㄴ ㅇ ㄹ ㅎ ㅗ ㅓ ㅏ ㅣ", "ㅋ ㅌ ㅊ ㅍ ㅠ ㅜ ㅡ"}),
            .composing = Composing::Hangul,
            .labelScale = 1.4,
            .name = "한글"};
}

/// In the order of the alphabet, which a parent finds faster than a typist's layout: the consonants, then the vowels,
/// their signs and the tone marks. The two letters that are no longer written are left out.
KeyboardLayout thai() {
    return {.letters = rows(
                {"ก ข ค ฆ ง จ ฉ ช ซ ฌ ญ", "ฎ ฏ ฐ ฑ ฒ ณ ด ต ถ ท ธ", "น บ ป ผ ฝ พ ฟ ภ ม ย ร", "ล ว ศ ษ ส ห ฬ อ ฮ ฤ ฦ"}),
            .shifted = rows({"ะ ั า ำ ิ ี ึ ื ุ ู", "เ แ โ ใ ไ ็ ่ ้ ๊ ๋", "์ ๆ ฯ"}),
            .shiftsOnce = false,
            .name = "กขค"};
}

/// In the order of the varnamala, as children learn it: the consonants with the virama, the nukta and the nasal signs,
/// then the vowels and their signs.
KeyboardLayout hindi() {
    return {.letters = rows({"क ख ग घ ङ च छ ज झ ञ", "ट ठ ड ढ ण त थ द ध न", "प फ ब भ म य र ल व श", "ष स ह ् ़ ं ः ँ"}),
            .shifted = rows({"अ आ इ ई उ ऊ ऋ ए ऐ ओ औ", "ा ि ी ु ू ृ े ै ो ौ", "क्ष त्र ज्ञ श्र ।"}),
            .shiftsOnce = false,
            .name = "कखग"};
}

/// The table of the fifty sounds, a column to each consonant; no kanji, which only a dictionary could give.
KeyboardLayout japanese() {
    return {.letters =
                rows({"あ か さ た な は ま や ら わ", "い き し ち に ひ み ゆ り を", "う く す つ ぬ ふ む よ る ん",
                      "え け せ て ね へ め ー れ 、", "お こ そ と の ほ も ゛ ゜ 小"}),
            .composing = Composing::Kana,
            .name = "あいう"};
}

}  // namespace

const KeyboardLayout& keyboardLayoutFor(std::string_view language) {
    static const KeyboardLayout kLatin = latin(), kRussian = russian(), kKorean = korean(), kThai = thai(),
                                kHindi = hindi(), kJapanese = japanese();
    if (language.starts_with("ru")) return kRussian;
    if (language.starts_with("ko")) return kKorean;
    if (language.starts_with("th")) return kThai;
    if (language.starts_with("hi")) return kHindi;
    if (language.starts_with("ja")) return kJapanese;
    return kLatin;
}

const KeyboardLayout& digitsLayout() {
    static const KeyboardLayout kDigits{.letters =
                                            rows({"1 2 3 4 5 6 7 8 9 0", "- + / : ; ( ) & @ \"", ". , ? ! ' % # *"})};
    return kDigits;
}

}  // namespace plimble
