#pragma once

#include "content/core/Plan.h"

namespace plimble::content {

/// Outlined letters of Rubik Bold, drawn into a sheet.
struct BitmapFont {
    std::string source;
    std::string path;  ///< without an extension
    int sheetWidth = 0;
    int sheetHeight = 0;
    int size = 0;
    std::string topColor;
    std::string bottomColor;
    std::string outlineColor;
    double outlineWidth = 0;
    std::string characters;
    std::map<char, int> drops;  ///< how far below the middle of the line the app puts a glyph's centre
};

/// The job that makes the font and its twin of double size, each with a glyph table (".json"). The twin is a font
/// in its own right too, so it has a twin itself.
Job bitmapFontJob(const Plan& plan, BitmapFont font);

}  // namespace plimble::content
