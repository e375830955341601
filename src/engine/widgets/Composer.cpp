/*
 * Turns key presses into Korean syllables or modified kana before they reach a field. The Hangul
 * composer keeps the jamo as typed and works out the syllable afresh through `syllableOf`, which
 * also decides whether another jamo still fits. The Kana composer holds one letter that a modifier
 * key can change. In both, `add` returns the text that is finished, while the rest waits as the
 * composition.
 */
#include "engine/widgets/Composer.h"

#include <optional>
#include <span>

#include <glib.h>

namespace plimble {
namespace {

constexpr char32_t kFirstSyllable = 0xac00;
constexpr int kVowels = 21;
constexpr int kFinals = 28;  ///< The first is none.

// A jamo's position in these three strings is its index in the syllable formula, so their order
// must not change.
constexpr std::u32string_view kInitials = U"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr std::u32string_view kMedials = U"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
constexpr std::u32string_view kFinalsAfterNone = U"ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";

struct Pair {
    char32_t first, second, both;
};
constexpr Pair kDoubleVowels[]{{U'ㅗ', U'ㅏ', U'ㅘ'}, {U'ㅗ', U'ㅐ', U'ㅙ'}, {U'ㅗ', U'ㅣ', U'ㅚ'},
                               {U'ㅜ', U'ㅓ', U'ㅝ'}, {U'ㅜ', U'ㅔ', U'ㅞ'}, {U'ㅜ', U'ㅣ', U'ㅟ'},
                               {U'ㅡ', U'ㅣ', U'ㅢ'}};
constexpr Pair kDoubleFinals[]{{U'ㄱ', U'ㅅ', U'ㄳ'}, {U'ㄴ', U'ㅈ', U'ㄵ'}, {U'ㄴ', U'ㅎ', U'ㄶ'},
                               {U'ㄹ', U'ㄱ', U'ㄺ'}, {U'ㄹ', U'ㅁ', U'ㄻ'}, {U'ㄹ', U'ㅂ', U'ㄼ'},
                               {U'ㄹ', U'ㅅ', U'ㄽ'}, {U'ㄹ', U'ㅌ', U'ㄾ'}, {U'ㄹ', U'ㅍ', U'ㄿ'},
                               {U'ㄹ', U'ㅎ', U'ㅀ'}, {U'ㅂ', U'ㅅ', U'ㅄ'}};

bool isVowel(char32_t jamo) { return kMedials.find(jamo) != std::u32string_view::npos; }

std::optional<char32_t> joined(std::span<const Pair> pairs, char32_t first, char32_t second) {
    for (const Pair& pair : pairs) {
        if (pair.first == first && pair.second == second) return pair.both;
    }
    return {};
}

std::string utf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        // GLib writes at most six bytes and no terminator, hence the explicit length.
        char bytes[6];
        out.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(c, bytes)));
    }
    return out;
}

std::u32string utf32(std::string_view text) {
    std::u32string out;
    // The text must be valid UTF-8, as GLib steps by the lead byte without checking.
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        out.push_back(g_utf8_get_char(at));
    }
    return out;
}

/// The one character that a run of jamo makes, or none where they do not make one syllable.
std::optional<char32_t> syllableOf(std::u32string_view jamo) {
    std::size_t at = 0;
    // Gives zero past the end, which matches no pair, so `joined` can be asked without a bounds
    // check.
    const auto next = [&] { return at < jamo.size() ? jamo[at] : U'\0'; };
    std::optional<std::size_t> initial;
    if (next() && !isVowel(next())) {
        initial = kInitials.find(next());
        if (*initial == std::u32string_view::npos) return {};
        ++at;
    }
    // A lone consonant stands for itself, and an empty run makes nothing.
    if (at == jamo.size()) return initial ? std::optional{kInitials[*initial]} : std::nullopt;
    if (!isVowel(next())) return {};
    char32_t vowel = jamo[at++];
    if (const auto both = joined(kDoubleVowels, vowel, next())) {
        vowel = *both;
        ++at;
    }
    // A vowel with no consonant before it may stand alone or doubled, as ㅗ ㅏ gives ㅘ, but can take
    // no final.
    if (!initial) return at == jamo.size() ? std::optional{vowel} : std::nullopt;

    char32_t final = 0;
    if (at < jamo.size()) {
        final = jamo[at++];
        if (const auto both = joined(kDoubleFinals, final, next())) {
            final = *both;
            ++at;
        }
    }
    if (at != jamo.size()) return {};
    // For a jamo that is not in the list, `npos` + 1 wraps round to 0. The next line tells that
    // from having no final, and so also turns away a vowel in this place.
    const std::size_t finalIndex = final ? kFinalsAfterNone.find(final) + 1 : 0;
    if (final && finalIndex == 0) return {};  // ㄸ, ㅃ and ㅉ end no syllable
    const auto medial = static_cast<char32_t>(kMedials.find(vowel));
    // For 한 the indices are 18, 0 and 4: (18 * 21 + 0) * 28 + 4 = 10588, which added to 0xac00
    // gives 0xd55c.
    return kFirstSyllable + (static_cast<char32_t>(*initial) * kVowels + medial) * kFinals +
           static_cast<char32_t>(finalIndex);
}

struct Variant {
    std::u32string_view from, to;
};
/// Each kana of `from` becomes the one at its place in `to`, and back.
constexpr Variant kVoiced{U"かきくけこさしすせそたちつてとはひふへほう", U"がぎぐげござじずぜぞだぢづでどばびぶべぼゔ"};
constexpr Variant kHalfVoiced{U"はひふへほ", U"ぱぴぷぺぽ"};
constexpr Variant kSmall{U"あいうえおつやゆよわ", U"ぁぃぅぇぉっゃゅょゎ"};
constexpr std::string_view kVoicedKey = "゛";
constexpr std::string_view kHalfVoicedKey = "゜";
constexpr std::string_view kSmallKey = "小";

// Works as a toggle: か becomes が, and a second press makes it か again. A kana in neither row stays
// as it is.
char32_t varied(char32_t kana, const Variant& variant) {
    if (const auto at = variant.from.find(kana); at != std::u32string_view::npos) return variant.to[at];
    if (const auto at = variant.to.find(kana); at != std::u32string_view::npos) return variant.from[at];
    return kana;
}

}  // namespace

std::unique_ptr<Composer> newComposer(Composing composing) {
    if (composing == Composing::Hangul) return std::make_unique<HangulComposer>();
    if (composing == Composing::Kana) return std::make_unique<KanaComposer>();
    return nullptr;
}

std::string HangulComposer::add(std::string_view letter) {
    const std::u32string added = utf32(letter);
    // Anything but a single usable jamo ends the syllable and is committed right behind it.
    if (added.size() != 1 || !syllableOf(added)) return commit() + std::string{letter};
    std::u32string longer = jamo_ + added;
    if (syllableOf(longer)) {
        jamo_ = std::move(longer);
        return {};
    }
    // A vowel takes the consonant that ended the syllable before it.
    if (isVowel(added[0]) && jamo_.size() > 2 && !isVowel(jamo_.back()) &&
        syllableOf(jamo_.substr(0, jamo_.size() - 1))) {
        const char32_t moved = jamo_.back();
        jamo_.pop_back();
        std::string done = commit();
        jamo_ = {moved, added[0]};
        return done;
    }
    // Nothing fits, so the new jamo starts the next syllable: 한 and then ㄱ commits 한.
    std::string done = commit();
    jamo_ = added;
    return done;
}

bool HangulComposer::erase() {
    if (jamo_.empty()) return false;
    // Goes back one key at a time, so 닭 becomes 달, then 다, then ㄷ.
    jamo_.pop_back();
    return true;
}

std::string HangulComposer::composition() const {
    const auto syllable = syllableOf(jamo_);
    // `add` stores only runs that make a syllable, so the second case is the empty run, which
    // gives empty text.
    return syllable ? utf8(std::u32string_view{&*syllable, 1}) : utf8(jamo_);
}

std::string KanaComposer::add(std::string_view letter) {
    const Variant* variant = letter == kVoicedKey       ? &kVoiced
                             : letter == kHalfVoicedKey ? &kHalfVoiced
                             : letter == kSmallKey      ? &kSmall
                                                        : nullptr;
    if (!variant) {
        std::string done = commit();
        kana_ = letter;
        return done;
    }
    const std::u32string kana = utf32(kana_);
    // A modifier with no kana waiting changes nothing and is swallowed.
    if (kana.size() == 1) kana_ = utf8(std::u32string{varied(kana[0], *variant)});
    return {};
}

bool KanaComposer::erase() {
    if (kana_.empty()) return false;
    // The kana goes as a whole: が does not fall back to か.
    kana_.clear();
    return true;
}

}  // namespace plimble
