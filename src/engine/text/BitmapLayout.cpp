/*
 * Breaks a text into lines and places its characters around the centre of the whole. `cellsOf`
 * measures the pieces that `Fonts` cuts the text into, `lengthOfFirstLine` cuts one line after
 * another off the front, and `layOutBitmapText` aligns them and turns pen positions into centres.
 * Lines are spans into one vector of cells, which must stay unchanged while they are in use.
 */
#include "engine/text/BitmapLayout.h"

#include <algorithm>
#include <span>

#include "engine/text/BitmapText.h"
#include "engine/text/Charset.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace plimble {
namespace {

/// A piece of the text, measured.
struct Cell {
    TextPiece piece;
    ImageFrame glyph;
    double advance = 0;
    double drop = 0;

    bool endsLine() const { return piece.text.ends_with('\n'); }
    bool blank() const { return piece.text == " " || endsLine(); }
};

using Line = std::span<const Cell>;

double valueOr(const std::map<char, double>& table, char character, double otherwise) {
    const auto found = table.find(character);
    return found != table.end() ? found->second : otherwise;
}

std::vector<Cell> cellsOf(Fonts& fonts, const Charset& charset, const std::string& text) {
    // All or nothing: one character that the charset lacks sends the whole text to the fall-back
    // style, so the two are not mixed within a text.
    const bool covered = charset.glyphs && text.find_first_not_of(charset.characters + " \n") == std::string::npos;
    std::vector<Cell> cells;
    for (TextPiece& piece : fonts.layOut(text, charset.fallback)->pieces()) {
        Cell& cell = cells.emplace_back(std::move(piece));
        const char character = cell.piece.text.front();
        if (cell.blank()) {
            cell.advance = charset.spaceWidth;
        } else if (covered) {
            // Frames are asked for from 1 up: with the characters "ABC", "B" is found at 1 and
            // gets frame 2.
            cell.glyph = charset.glyphs.frame(static_cast<int>(charset.characters.find(character)) + 1);
            cell.advance = valueOr(charset.advances, character, cell.glyph.sourceSize.width);
            cell.drop = valueOr(charset.drops, character, 0);
        } else {
            cell.advance = fonts.measure(cell.piece.text, charset.fallback).width + charset.fallback.outline;
        }
    }
    return cells;
}

double widthOf(Line line, double spacing) {
    while (!line.empty() && line.back().blank()) line = line.first(line.size() - 1);
    // Starts one spacing short, as none follows the last character: three cells of 10 with spacing
    // 2 give -2 + 36 = 34.
    double width = line.empty() ? 0 : -spacing;
    for (const Cell& cell : line) width += cell.advance + spacing;
    return width;
}

/// A word that is wider than the wrap width has a line to itself.
std::size_t lengthOfFirstLine(Line cells, const BitmapTextStyle& style) {
    std::size_t lastBreak = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (cells[index].endsLine()) return index + 1;
        if (cells[index].piece.mayStartLine) lastBreak = index;
        const bool tooWide =
            style.wrapWidth > 0 && widthOf(cells.first(index + 1), style.characterSpacing) > style.wrapWidth;
        // A `lastBreak` of 0 means that no later place to break has been seen. With a wrap width
        // of 50, cells of 10 and no spacing, "aaa bbb" becomes too wide at its sixth cell and is
        // cut at 4, before the first "b".
        if (tooWide && lastBreak > 0) return lastBreak;
    }
    return cells.size();
}

}  // namespace

BitmapLayout layOutBitmapText(Fonts& fonts, const Charset& charset, const std::string& text,
                              const BitmapTextStyle& style) {
    const std::vector<Cell> cells = cellsOf(fonts, charset, text);
    BitmapLayout layout;
    std::vector<Line> lines;
    for (Line rest = cells; !rest.empty(); rest = rest.subspan(lines.back().size())) {
        lines.push_back(rest.first(lengthOfFirstLine(rest, style)));
        layout.size.width = std::max(layout.size.width, widthOf(lines.back(), style.characterSpacing));
    }

    const double lineHeight = fonts.lineHeight(charset.fallback.font, charset.fallback.size) + charset.fallback.outline;
    const double pitch = lineHeight + style.lineSpacing;
    // Lines of height 20 with spacing 4 have a pitch of 24, so three take 72 - 4 = 68 and their
    // centres lie at -24, 0 and 24. An empty text still has the height of one line.
    layout.size.height = std::max(lineHeight, pitch * static_cast<double>(lines.size()) - style.lineSpacing);
    double y = (lineHeight - layout.size.height) / 2;
    for (const Line line : lines) {
        const double slack = layout.size.width - widthOf(line, style.characterSpacing);
        double x = slack * shareLeftOf(style.align) - layout.size.width / 2;
        for (const Cell& cell : line) {
            const Vec2 center{x + cell.advance / 2, y + cell.drop};
            if (!cell.blank()) layout.characters.push_back({cell.piece.text, cell.glyph, center});
            x += cell.advance + style.characterSpacing;
        }
        y += pitch;
    }
    return layout;
}

}  // namespace plimble
