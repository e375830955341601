#pragma once

namespace plimble::content {

class Plan;

/// Plans res/font/ from content/fonts/fonts.xml: the typefaces, and the bitmap font with its glyph tables.
void planFonts(Plan& plan);

}  // namespace plimble::content
