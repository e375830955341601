#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextStyle.h"

namespace plimble {

/// The smallest run of a text that can be drawn by itself: a letter with its accents or, in a script whose letters
/// join or stack, a word.
struct TextPiece {
    std::string text;
    bool mayStartLine = false;
};

/// A text shaped and broken into lines, in content units from its top-left corner. Made by `Fonts::layOut`.
class TextLayout {
public:
    struct Raster {
        Bitmap bitmap;  ///< The letters in white.
        Bounds area;    ///< What it covers.
    };

    TextLayout(FontFiles& files, std::string_view text, const TextStyle& style);

    Size size() const { return size_; }
    /// The letters, fattened by `grow` on every side. Empty where nothing would show.
    Raster rasterize(double pixelsPerUnit, double grow = 0) const;
    std::vector<TextPiece> pieces() const;
    /// Where a caret before the byte `index` of the first line stands, from the left edge.
    double caretX(std::size_t index) const;
    std::string missingGlyphs() const;

private:
    void placeLines(const TextStyle& style);

    GObjectPtr<PangoLayout> layout_;
    std::vector<Vec2> baselines_;  ///< Where each line that is shown starts.
    Size size_;
    Bounds ink_;
};

}  // namespace plimble
