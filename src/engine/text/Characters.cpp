/*
 * Finds where a caret may stand in a UTF-8 text, and steps from one such place to the next. The
 * places are byte offsets, gathered in one pass over Pango's cursor positions, less those inside a
 * Devanagari conjunct. The two step functions use binary search, so the list must stay in
 * ascending order.
 */
#include "engine/text/Characters.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <pango/pango.h>

namespace plimble {
namespace {

constexpr gunichar kVirama = 0x094d;
constexpr gunichar kZeroWidthJoiner = 0x200d;

bool isDevanagariConsonant(gunichar c) {
    return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095f) || (c >= 0x0978 && c <= 0x097f);
}

}  // namespace

std::vector<std::size_t> characterStops(std::string_view text) {
    const char* const start = text.data();
    // Emptiness is tested first, as an empty view may hold a null pointer. The result is then the
    // single stop 0.
    if (text.empty() || !g_utf8_validate(start, static_cast<gssize>(text.size()), nullptr)) {
        // Bytes that are not UTF-8 stand alone, so that editing can still remove them.
        std::vector<std::size_t> stops(text.size() + 1);
        for (std::size_t at = 0; at < stops.size(); ++at) stops[at] = at;
        return stops;
    }
    const auto count = g_utf8_strlen(start, static_cast<gssize>(text.size()));
    // Pango describes the places around the characters, one more than there are characters; the
    // last is the end of the text.
    std::vector<PangoLogAttr> attributes(static_cast<std::size_t>(count) + 1);
    pango_get_log_attrs(start, static_cast<int>(text.size()), -1, pango_language_get_default(), attributes.data(),
                        static_cast<int>(attributes.size()));

    std::vector<std::size_t> stops;
    gunichar before = 0;
    gunichar twoBefore = 0;
    const char* at = start;
    // Two consonants of three bytes with a virama of three between them give 0 and 9: the place at
    // 6 is dropped, since the virama precedes it.
    for (const PangoLogAttr& attribute : attributes) {
        const bool atEnd = at == start + text.size();
        const gunichar next = atEnd ? 0 : g_utf8_get_char(at);
        // A virama, perhaps with a joiner, binds the next consonant into one conjunct, which Pango still splits.
        const bool inConjunct =
            isDevanagariConsonant(next) && (before == kVirama || (before == kZeroWidthJoiner && twoBefore == kVirama));
        if (attribute.is_cursor_position && !inConjunct) stops.push_back(static_cast<std::size_t>(at - start));
        if (atEnd) break;
        twoBefore = std::exchange(before, next);
        at = g_utf8_next_char(at);
    }
    return stops;
}

std::size_t stopBefore(const std::vector<std::size_t>& stops, std::size_t at) {
    // For stops 0, 3 and 6, both 1 and 3 lead to 0, and 4 leads to 3.
    const auto found = std::ranges::lower_bound(stops, at);
    return found == stops.begin() ? 0 : *std::prev(found);
}

std::size_t stopAfter(const std::vector<std::size_t>& stops, std::size_t at) {
    const auto found = std::ranges::upper_bound(stops, at);
    return found == stops.end() ? (stops.empty() ? 0 : stops.back()) : *found;
}

}  // namespace plimble
