/*
 * Breaks a text into lines with Pango, but places and paints the lines itself. The constructor
 * repairs the text, sets the wrapping, and then calls `placeLines`, which fills the baselines, the
 * size and the ink box that the other methods read. `rasterize` paints the placed lines into a
 * white bitmap at a given scale. `pieces`, `caretX` and `missingGlyphs` ask the Pango layout
 * directly.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include <pango/pangocairo.h>

namespace plimble {
namespace {

constexpr double kMinFontSize = 1;
constexpr double kMaxRasterSide = 4096;
/// Keeps the marks above and below Thai and Hindi letters clear of the next line.
constexpr double kInkLeading = 1.04;

double toUnits(int pango) { return pango_units_to_double(pango); }

std::string validUtf8(std::string_view text) {
    if (text.empty()) return {};
    // Bytes that are not UTF-8 are replaced here, because the layout must be given valid text.
    char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string copy = valid;
    g_free(valid);
    return copy;
}

/// Around the start of the baseline.
struct LineExtents {
    Bounds ink;
    double width;
};

LineExtents extentsOf(PangoLayoutLine* line) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_line_get_extents(line, &ink, &logical);
    return {Bounds::at({toUnits(ink.x), toUnits(ink.y)}, {toUnits(ink.width), toUnits(ink.height)}),
            toUnits(logical.width)};
}

/// Those of the text's own font, so that a line is equally high whatever other fonts it borrows from.
struct LineMetrics {
    double ascent = 0;
    double height = 0;
};

LineMetrics metricsOf(PangoLayout* layout) {
    // An empty layout with the same context and font is one line high, and leaves the text's own
    // layout untouched.
    const GObjectPtr<PangoLayout> blank{pango_layout_new(pango_layout_get_context(layout))};
    pango_layout_set_font_description(blank.get(), pango_layout_get_font_description(layout));
    int height = 0;
    pango_layout_get_size(blank.get(), nullptr, &height);
    return {toUnits(pango_layout_get_baseline(blank.get())), toUnits(height)};
}

bool joinsItsNeighbours(gunichar character) {
    const GUnicodeScript script = g_unichar_get_script(character);
    return script == G_UNICODE_SCRIPT_DEVANAGARI || script == G_UNICODE_SCRIPT_THAI;
}

Bitmap inWhite(cairo_surface_t* coverage) {
    cairo_surface_flush(coverage);
    Bitmap bitmap{cairo_image_surface_get_width(coverage), cairo_image_surface_get_height(coverage)};
    Pixel* pixel = bitmap.pixels().data();
    for (std::ptrdiff_t y = 0; y < bitmap.height(); ++y) {
        const std::uint8_t* row = cairo_image_surface_get_data(coverage) + y * cairo_image_surface_get_stride(coverage);
        // The coverage goes into the alpha and the colours alike, which is white with
        // premultiplied alpha. Rows are found by the stride, as Cairo may pad them.
        for (int x = 0; x < bitmap.width(); ++x) *pixel++ = {row[x], row[x], row[x], row[x]};
    }
    return bitmap;
}

}  // namespace

TextLayout::TextLayout(FontFiles& files, std::string_view text, const TextStyle& style)
    : layout_(files.newLayout(validUtf8(text), style.font, std::max(kMinFontSize, style.size))) {
    if (style.width > 0) {
        pango_layout_set_width(layout_.get(), pango_units_from_double(style.width));
        // Breaks between words, and inside a word that is too long for a line by itself.
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    }
    placeLines(style);
}

void TextLayout::placeLines(const TextStyle& style) {
    const LineMetrics metrics = metricsOf(layout_.get());
    std::vector<LineExtents> lines;
    double pitch = metrics.height;
    double widest = 0;
    for (GSList* line = pango_layout_get_lines_readonly(layout_.get()); line; line = line->next) {
        lines.push_back(extentsOf(static_cast<PangoLayoutLine*>(line->data)));
        // One tall line spreads them all: with a line height of 50 and ink 60 high, every line
        // starts 62.4 below the last.
        pitch = std::max(pitch, lines.back().ink.height() * kInkLeading);
        widest = std::max(widest, lines.back().width);
    }

    size_.width = style.width > 0 ? style.width : widest;
    std::optional<Bounds> ink;
    for (const LineExtents& line : lines) {
        const double top = pitch * static_cast<double>(baselines_.size());
        // Leaves out lines whose baseline would lie below the box; the first stays in any case.
        // With a height of 100, a pitch of 50 and an ascent of 40, baselines fall at 40, 90 and
        // 140, and the third line goes.
        if (style.height > 0 && top > 0 && top + metrics.ascent > style.height) break;
        const Vec2 start{(size_.width - line.width) * shareLeftOf(style.align), top + metrics.ascent};
        // Entries follow the order of Pango's lines, as `rasterize` pairs the two by index.
        baselines_.push_back(start);
        size_.height = style.height > 0 ? style.height : top + metrics.height;
        const Bounds placed = Bounds::at(start + line.ink.topLeft(), line.ink.size());
        // A line of spaces has no ink, and would otherwise stretch the ink box to its own start.
        if (placed.width() > 0) ink = ink ? ink->united(placed) : placed;
    }
    ink_ = ink.value_or(Bounds{});
}

TextLayout::Raster TextLayout::rasterize(double pixelsPerUnit, double grow) const {
    if (ink_.width() <= 0 || ink_.height() <= 0) return {};
    const Bounds ink = ink_.grown(grow);
    // Lowers the scale for a text too large for one bitmap: ink 8184 wide is painted at 0.5 at
    // most. The 4 pixels leave room for rounding and for the clear edge.
    const double scale = std::min(pixelsPerUnit, (kMaxRasterSide - 4) / std::max(ink.width(), ink.height()));

    // Whole pixels from the text's corner, with a clear one all round for the filter to fade into.
    const Vec2 corner{std::floor(ink.left * scale) - 1, std::floor(ink.top * scale) - 1};
    // Ink from 2.5 to 10.2 at scale 2 covers 5 to 20.4; the corner is then at 4 and the width 18,
    // which leaves the first and last columns clear.
    const int width = static_cast<int>(std::ceil(ink.right * scale) - corner.x) + 1;
    const int height = static_cast<int>(std::ceil(ink.bottom * scale) - corner.y) + 1;

    cairo_surface_t* coverage = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* pen = cairo_create(coverage);
    cairo_translate(pen, -corner.x, -corner.y);
    cairo_scale(pen, scale, scale);
    // As outlines, which fall between pixels where the layout says; cached glyphs would be moved to whole ones.
    for (int line = 0; const Vec2 start : baselines_) {
        // Puts each baseline on a whole row of pixels: 10.3 at scale 2 becomes 10.5, which is row
        // 21. This works because the translation above is by whole pixels.
        cairo_move_to(pen, start.x, std::round(start.y * scale) / scale);
        pango_cairo_layout_line_path(pen, pango_layout_get_line_readonly(layout_.get(), line++));
    }
    // Keeps the path, which the stroke needs again.
    cairo_fill_preserve(pen);
    if (grow > 0) {
        cairo_set_line_width(pen, 2 * grow);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pen);
    }
    // The area is worked out from the scale really used, so a bitmap held to the size limit still
    // covers the right place.
    Raster raster{inWhite(coverage), Bounds::at(corner / scale, Size{width, height} * (1 / scale))};
    cairo_destroy(pen);
    cairo_surface_destroy(coverage);
    return raster;
}

std::vector<TextPiece> TextLayout::pieces() const {
    int count = 0;
    const PangoLogAttr* before = pango_layout_get_log_attrs_readonly(layout_.get(), &count);
    std::vector<TextPiece> pieces;
    bool joining = false;
    for (const char* at = pango_layout_get_text(layout_.get()); *at; at = g_utf8_next_char(at), ++before) {
        const bool joins = joinsItsNeighbours(g_utf8_get_char(at));
        // Characters part wherever a caret may stand, but Thai and Devanagari ones stay with their
        // neighbours up to a possible line break. So "Hi" gives two pieces, while a Thai word
        // stays whole.
        const bool apart = before->is_cursor_position && (!joins || !joining || before->is_line_break);
        if (apart || pieces.empty()) pieces.push_back({.mayStartLine = before->is_line_break != 0});
        pieces.back().text.append(at, g_utf8_next_char(at) - at);
        joining = joins;
    }
    return pieces;
}

double TextLayout::caretX(std::size_t index) const {
    if (baselines_.empty()) return 0;
    const auto length = std::strlen(pango_layout_get_text(layout_.get()));
    PangoRectangle strong;
    // The index is held to the text's length in bytes, so one past the end gives the place after
    // the last character.
    pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(std::min(index, length)), &strong, nullptr);
    // Pango knows nothing of the alignment, which `placeLines` applies, so the start of the first
    // line is added.
    return baselines_.front().x + toUnits(strong.x);
}

std::string TextLayout::missingGlyphs() const {
    std::string missing;
    PangoLayoutIter* runs = pango_layout_get_iter(layout_.get());
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
        // A run is null at the end of a line, and is then skipped.
        for (int index = 0; run && index < run->glyphs->num_glyphs; ++index) {
            const PangoGlyph glyph = run->glyphs->glyphs[index].glyph;
            // For a character that no font has, Pango sets a flag and keeps the code point in the
            // other bits. A character that is missing twice is listed twice.
            if (glyph == PANGO_GLYPH_EMPTY || (glyph & PANGO_GLYPH_UNKNOWN_FLAG) == 0) continue;
            char utf8[6];
            missing.append(utf8, g_unichar_to_utf8(glyph & ~PANGO_GLYPH_UNKNOWN_FLAG, utf8));
        }
    } while (pango_layout_iter_next_run(runs));
    pango_layout_iter_free(runs);
    return missing;
}

}  // namespace plimble
