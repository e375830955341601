#pragma once

#include <map>
#include <string>

#include "engine/render/ImageSheet.h"
#include "engine/text/TextStyle.h"

namespace plimble {

/// A bitmap font. Each glyph is centred on the middle of its line and advances by its width, unless told otherwise.
struct Charset {
    ImageSheet glyphs;
    std::string characters;  ///< One ASCII character for each frame of `glyphs`, in order.
    double spaceWidth = 15;
    std::map<char, double> drops;     ///< How far below the middle of the line a glyph's centre lies.
    std::map<char, double> advances;  ///< In place of a glyph's width.
    /// Looks like the glyphs, and gives the height of a line. A text with any character that they lack is set in this
    /// throughout.
    TextStyle fallback;
};

}  // namespace plimble
