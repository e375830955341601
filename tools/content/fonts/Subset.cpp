/*
 * Cuts one face of a font collection down to printable ASCII and the characters of a two-byte
 * encoding. addCharacters finds those by decoding byte pairs and puts them in the set that cutFont
 * hands to HarfBuzz; the new font's bytes are then copied out. `own` ties each created HarfBuzz
 * object to its destroy function, so the exceptions leak none of them.
 */
#include "content/fonts/Subset.h"

#include <memory>
#include <stdexcept>

#include <hb-subset.h>
#include <iconv.h>

namespace plimble::content {

namespace {

constexpr int kFirstRow = 0xA1;
constexpr int kFirstColumn = 0x40;
constexpr int kLastColumn = 0xFE;

template <class Object>
auto own(Object* object, void (*destroy)(Object*)) {
    return std::unique_ptr<Object, decltype(destroy)>(object, destroy);
}

void addCharacters(const Subset& subset, hb_set_t* characters) {
    iconv_t decoder = iconv_open("WCHAR_T", subset.encoding.c_str());
    if (reinterpret_cast<std::intptr_t>(decoder) == -1)
        throw std::runtime_error("no encoding is named " + subset.encoding);
    // Each row tries 191 second bytes, so a last row of 0xA2 means 382 pairs. A last row below
    // 0xA1 adds nothing, and only ASCII remains.
    for (int row = kFirstRow; row <= subset.lastRow; ++row) {
        for (int column = kFirstColumn; column <= kLastColumn; ++column) {
            char bytes[] = {static_cast<char>(row), static_cast<char>(column)};
            wchar_t character = 0;
            char* in = bytes;
            char* out = reinterpret_cast<char*>(&character);
            std::size_t inLeft = sizeof bytes, outLeft = sizeof character;
            // Pairs that the encoding does not assign make iconv fail and are skipped; a result
            // above 0 would mean an inexact conversion. iconv advances the pointers and counts, so
            // they are set afresh for each pair.
            if (iconv(decoder, &in, &inLeft, &out, &outLeft) == 0) hb_set_add(characters, character);
        }
    }
    iconv_close(decoder);
}

}  // namespace

std::string cutFont(const fs::path& collection, const Subset& subset) {
    const auto input = own(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    // Borrowed from the input, which frees it, so it is not wrapped in `own`.
    hb_set_t* characters = hb_subset_input_unicode_set(input.get());
    hb_set_add_range(characters, ' ', '~');
    addCharacters(subset, characters);
    // The substitutions would bring in the other regions' forms of each character.
    hb_set_add(hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG), HB_TAG('G', 'S', 'U', 'B'));
    // All of the font's names stay, its licence among them.
    hb_set_add_range(hb_subset_input_set(input.get(), HB_SUBSET_SETS_NAME_ID), 0, 17);

    const auto file = own(hb_blob_create_from_file(collection.c_str()), hb_blob_destroy);
    const auto whole = own(hb_face_create(file.get(), subset.face), hb_face_destroy);
    const auto cut = own(hb_subset_or_fail(whole.get(), input.get()), hb_face_destroy);
    // HarfBuzz answers an unreadable file or an unknown face with an empty face, not with null, so
    // the glyph count has to tell.
    if (!cut || hb_face_get_glyph_count(whole.get()) == 0)
        throw std::runtime_error(collection.string() + " has no such face");

    const auto result = own(hb_face_reference_blob(cut.get()), hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(result.get(), &size);
    // The string copies the bytes, which belong to the blob that is released on return.
    return {bytes, size};
}

}  // namespace plimble::content
