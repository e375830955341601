#pragma once

#include <string>
#include <vector>

#include "engine/render/ImageSheet.h"

namespace plimble {

class Fonts;
struct BitmapTextStyle;
struct Charset;

/// Where the characters of a bitmap-font text lie. Spaces take room but are not listed.
struct BitmapLayout {
    struct Character {
        std::string text;
        ImageFrame glyph;  ///< Empty where the text is set in the charset's fall-back style.
        Vec2 center;       ///< From the centre of the text.
    };

    std::vector<Character> characters;
    Size size;
};

BitmapLayout layOutBitmapText(Fonts& fonts, const Charset& charset, const std::string& text,
                              const BitmapTextStyle& style);

}  // namespace plimble
