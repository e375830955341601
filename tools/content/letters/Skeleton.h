#pragma once

#include <string>
#include <vector>

#include "content/boards/Outline.h"
#include "content/sound/Statement.h"

namespace plimble::content {

/// One stroke of a letter: the line that the pen's centre follows, in drawing order.
struct PenStroke {
    std::vector<Point> line;         ///< dense, a unit or two apart; a single point for a dot
    std::vector<std::size_t> bends;  ///< where in `line` the pen turns sharply, in order
    std::vector<Point> checkpoints;  ///< those the source gives, kept as they are; none if the builder places them
};

enum class GlyphKind { small, capital, digit };

/// A letter or digit as its skeleton draws it, placed about the centre of its image.
struct Glyph {
    std::string key;     ///< "a", "A", "7"
    std::string source;  ///< what errors name
    std::string text;    ///< the source lines, which decide every output
    GlyphKind kind = GlyphKind::small;
    int pixelWidth = 0;  ///< of its image
    int pixelHeight = 0;
    double offset = 0;      ///< how far the image's foot lies below the baseline, in units
    double givenWidth = 0;  ///< the size of a digit, which is not that of its pixels; else 0
    double givenHeight = 0;
    std::vector<PenStroke> strokes;

    /// Units are pixels of the image times this.
    static constexpr double kUnitsPerPixel = 0.6;
    double width() const { return givenWidth > 0 ? givenWidth : pixelWidth * 3 / 5.0; }
    double height() const { return givenHeight > 0 ? givenHeight : pixelHeight * 3 / 5.0; }

    /// The width of the pen, in units. Capitals are shown smaller than small letters, and digits are smaller still,
    /// so that on the screen all are drawn about as thick as a child's finger paints.
    double penWidth() const { return kind == GlyphKind::capital ? 62 : kind == GlyphKind::digit ? 46 : 52; }
};

/// A dot, as on "i", is a little rounder than the pen of a small letter.
inline constexpr double kDotRadius = 30;

/// Reads the skeletons of content/letters/, as content/README.md describes them, and places each in its image.
std::vector<Glyph> readGlyphs(const Source& source);

/// The checkpoints of a stroke: its start, then one every hundred and more units and at its sharp turns, and its end.
std::vector<Point> checkpointsOf(const PenStroke& stroke);

/// The points along which a hand shows the stroke, some thirty units apart, its turns among them.
std::vector<Point> demoPathOf(const PenStroke& stroke);

}  // namespace plimble::content
