#pragma once

#include <string>

#include "engine/display/Color.h"

namespace plimble {

enum class Align { Left, Center, Right };

/// How much of the room that a line leaves free lies to its left.
constexpr double shareLeftOf(Align align) { return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1; }

/// How a text is set.
struct TextStyle {
    std::string font;  ///< The name of a font file, less its extension. Empty for the bold system font.
    double size = 24;
    Color color;
    double width = 0;   ///< The lines wrap to it and the text is that wide. With 0 it is as wide as its longest line.
    double height = 0;  ///< The text is that high, and lines that do not fit are left out. With 0 all are shown.
    Align align = Align::Left;
    bool embossed = false;  ///< Stands out from its ground by an edge: a dark one under light letters, and conversely.
    double outline = 0;     ///< The width of a rim around the letters. It does not count towards the text's size.
    Color outlineColor;
};

}  // namespace plimble
