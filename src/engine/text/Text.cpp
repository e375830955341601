/*
 * Shows a text as tinted stencils, in two stages. A change of text, font size or box runs
 * `layOut`, which measures at once and marks the stencils as stale. `draw` then has
 * `prepareStencils` rasterise the letters and their rim, if they are stale or the scale has
 * changed, and prints them in their colours. The stencils are a cache, hence mutable, and a new
 * colour leaves them as they are.
 */
#include "engine/text/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Painter.h"
#include "engine/render/Textures.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"

namespace plimble {
namespace {

constexpr double kEmbossDepth = 1.0 / 26;  // of the font size
constexpr double kEmbossAlpha = 0.42;

/// The display's own scale, doubled or halved as often as the text's calls for, so that one that is growing is not
/// rasterised again in every frame. It may be stretched by a tenth before it gets more pixels.
double stencilScaleFor(double pixelsPerUnit, double displayScale) {
    // On a display of scale 2, a text shown at 2.1 pixels a unit keeps scale 2, and one at 3 gets
    // 4. The clamp holds the result between a quarter and four times the display's scale.
    const double doublings = std::ceil(std::log2(pixelsPerUnit / displayScale / 1.1));
    return displayScale * std::exp2(std::clamp(doublings, -2.0, 2.0));
}

// A light face gets a dark copy beneath it and a dark face a light one: pure green weighs 0.6 and
// counts as light, pure red 0.3 and does not. The copy fades along with the face.
Color embossColorFor(Color face) {
    const bool light = 0.3 * face.r + 0.6 * face.g + 0.1 * face.b > 0.35;
    return Color::gray(light ? 0 : 1, kEmbossAlpha * face.a);
}

constexpr int kStencilGap = 4;

// Goes row by row, as the two bitmaps may differ in width. The target must be at least as wide as
// the source, and reach `top` plus its height.
void paste(const Bitmap& source, Bitmap& target, int top) {
    for (int y = 0; y < source.height(); ++y) {
        std::ranges::copy(source.pixels().subspan(y * source.width(), source.width()),
                          &target.pixels()[(top + y) * target.width()]);
    }
}

}  // namespace

Text::Text() = default;

Text::Text(Group& parent, std::string text, TextStyle style)
    : Node(parent), text_(std::move(text)), style_(std::move(style)) {
    setColor(style_.color);
    layOut();
}

Text::~Text() = default;

void Text::setText(std::string text) {
    if (!alive() || text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Text::setFontSize(double size) {
    if (!alive() || size == style_.size) return;
    style_.size = size;
    layOut();
}

void Text::setSize(Size size) {
    if (!alive()) return;
    // Only a side that changes becomes a constraint, so passing the present width of an unwrapped
    // text does not make it wrap.
    if (size.width != width()) style_.width = size.width;
    if (size.height != height()) style_.height = size.height;
    layOut();
}

void Text::shrinkToWidth(double limit) {
    // A text 200 wide at size 40 gets size 20 for a limit of 100. The width of an unwrapped text
    // follows its font size because hinting is off.
    if (width() > limit) setFontSize(style_.size * limit / width());
}

void Text::layOut() {
    layout_ = engine().fonts().layOut(text_, style_);
    // No real scale is 0, so the next draw makes new stencils.
    stencilScale_ = 0;
    Node::setSize(layout_->size());
    invalidate();
}

double Text::caretX(std::size_t index) const { return layout_ ? layout_->caretX(index) : 0; }

void Text::prepareStencils(double pixelsPerUnit) const {
    const double scale = stencilScaleFor(pixelsPerUnit, engine().screen().scale());
    if (std::exchange(stencilScale_, scale) == scale) return;

    // The rim lies under the letters in one texture, so that both are one draw call.
    const TextLayout::Raster face = layout_->rasterize(scale, 0);
    const TextLayout::Raster rim =
        style_.outline > 0 ? layout_->rasterize(scale, style_.outline) : TextLayout::Raster{};
    // Cleared before the return below, so that a text that now has no ink does not go on showing
    // its old letters.
    face_ = rim_ = {};
    if (face.bitmap.empty()) return;
    const int rimTop = rim.bitmap.empty() ? face.bitmap.height() : face.bitmap.height() + kStencilGap;
    Bitmap both{std::max(face.bitmap.width(), rim.bitmap.width()), rimTop + rim.bitmap.height()};
    paste(face.bitmap, both, 0);
    paste(rim.bitmap, both, rimTop);

    // Read before the bitmap is moved into the texture.
    const Size size = both.size();
    const ImageSheet sheet{engine().textures().fromBitmap(std::move(both), scale),
                           {{Bounds::at({}, face.bitmap.size())}, {Bounds::at({0, rimTop}, rim.bitmap.size())}},
                           size};
    face_ = {sheet.frame(1), face.area};
    if (!rim.bitmap.empty()) rim_ = {sheet.frame(2), rim.area};
}

void Text::draw(Painter& painter) const {
    // Outline, embossing and the ink itself can reach outside the box, so the test allows a font
    // size all round.
    if (!layout_ || !painter.shows(localBounds().grown(style_.size))) return;
    prepareStencils(painter.pixelsPerUnit());

    const Vec2 corner = localBounds().topLeft();
    painter.alignToPixels(corner);
    const auto print = [&](const Stencil& stencil, Color ink, double drop = 0) {
        const Bounds where = Bounds::at(corner + stencil.area.topLeft() + Vec2{0, drop}, stencil.area.size());
        if (stencil.frame) painter.image(stencil.frame, where, ink);
    };
    print(rim_, style_.outlineColor);
    // The copy lies 2 units lower at size 52, and 1 unit at size 20, where a 26th would be less.
    // It is printed after the rim and before the face, so that it shows between them.
    if (style_.embossed) print(face_, embossColorFor(color()), std::max(1.0, style_.size * kEmbossDepth));
    print(face_, color());
}

void Text::onRemove() {
    layout_.reset();
    face_ = {};
    rim_ = {};
}

}  // namespace plimble
