/*
 * Paints a scene in layers: the setting with its props, the wash over it, the sky behind it, and
 * then the cast from back to front. Each figure is measured once by its ink, and that box gives
 * its aspect, its zoom and its place on a sprite. All chance comes from Dice seeded by the scene,
 * so the number and order of draws decide how a picture looks; an added or moved draw changes
 * existing pictures.
 */
#include "content/packs/pictures/ScenePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

#include <fmt/format.h>

#include "content/raster/Canvas.h"
#include "content/svg/Color.h"

namespace plimble::content {

namespace {

// Pixels this faint or fainter do not count when a figure is measured.
constexpr int kFaintAlpha = 24;
constexpr double kSpritePadding = 0.02;
// Keeps the middles of props in neighbouring columns at least 0.3 of a column apart.
constexpr Range kWithinColumn{0.15, 0.85};
constexpr Color kShadow{0.1, 0.12, 0.2, 0.2};
constexpr Color kRipple{1, 1, 1, 0.45};

void setColor(const Canvas& canvas, const Color& color) {
    cairo_set_source_rgba(canvas.get(), color.red, color.green, color.blue, color.alpha);
}

void tint(Bitmap& bitmap, const Color& color) {
    const Canvas canvas = canvasOn(bitmap);
    // ATOP colours only what is already painted, so the gaps through which the sky will show stay
    // clear.
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_ATOP);
    setColor(canvas, color);
    cairo_paint(canvas.get());
}

/// The shadow under what stands, or the ripple around what floats.
void paintFooting(Bitmap& picture, Place place, const Spot& spot, int scale) {
    if (place != Place::Ground && place != Place::Water) return;
    // These are half-axes, since a circle of radius 1 is scaled by them. A floating figure 140
    // wide gets a ripple reaching 84 to each side and 12 up and down, centred 4 above its foot.
    const double across = spot.width * (place == Place::Water ? 0.6 : 0.48);
    const double down = across / 7;
    const Canvas canvas = canvasOn(picture);
    cairo_translate(canvas.get(), spot.x * scale, (spot.foot - down / 3) * scale);
    cairo_scale(canvas.get(), across * scale, down * scale);
    cairo_arc(canvas.get(), 0, 0, 1, 0, 2 * std::numbers::pi);
    setColor(canvas, place == Place::Water ? kRipple : kShadow);
    cairo_fill(canvas.get());
}

/// Props are painted behind the cast, so a small one that stands nearer than an actor must keep clear of it.
bool wouldHide(const Spot& prop, const Spot& actor) {
    constexpr double kDepthOfActor = 24;
    // With an actor's foot at 500, a smaller overlapping prop is in the way if its foot is below
    // 476. A prop at least as tall as the actor is let through.
    return prop.height < actor.height && prop.foot > actor.foot - kDepthOfActor && prop.overlaps(actor, 0);
}

// Pads each half and rounds it up, so the middle falls on a whole unit: 101 gives 2 * ceil(52.52)
// = 106.
int evenAbove(double length) { return 2 * static_cast<int>(std::ceil(length * (0.5 + kSpritePadding))); }

}  // namespace

std::vector<std::size_t> backToFront(const std::vector<Spot>& spots) {
    std::vector<std::size_t> order(spots.size());
    std::iota(order.begin(), order.end(), 0);
    // A lower foot is nearer to the viewer. Feet at 500, 420 and 500 give the order 1, 0, 2; the
    // stable sort keeps equal ones in their given order.
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return spots[i].foot; });
    return order;
}

std::vector<Spot> ScenePainter::castSpots(const Scene& scene) {
    std::vector<Actor> actors;
    for (const SharedFigure& figure : scene.cast)
        actors.push_back({figure->place, figure->size, aspectOf(*figure), figure->travels});
    // Fresh dice on each call give the same spots for the same scene, which the separate jobs for
    // a picture and its pieces rely on. Unlike in paint, no figure of the cast may be null here.
    Dice dice(scene.seed);
    return arrange(actors, scene.bands, scene.prominence, dice, scene.stage);
}

Bitmap ScenePainter::paint(const Scene& scene, const std::vector<Spot>& spots, const std::vector<Spot>& drawn) {
    // A seed of their own keeps the props independent of how many draws the cast takes.
    Dice dice("props of " + scene.seed);
    Bitmap picture = paintLayer(scene.setting, spots, dice);
    if (!scene.wash.empty()) tint(picture, Color::parse(scene.wash));
    if (!scene.sky.backdrop.svg.empty()) {
        // The setting is painted and tinted first, so the wash misses the sky; then the sky takes
        // its place and the setting is drawn on top.
        const Bitmap setting = std::exchange(picture, paintLayer(scene.sky, spots, dice));
        picture.draw(setting, 0, 0, 1);
    }
    for (const std::size_t i : backToFront(spots)) {
        if (scene.cast[i]) place(picture, *scene.cast[i], drawn[i]);
    }
    return picture;
}

Spot ScenePainter::fitted(const Figure& figure, double width, double height) {
    const double aspect = aspectOf(figure);
    // In a box of 600 by 480, an aspect of 2 gives 600 by 300 and an aspect of 1 gives 480 by 480.
    return {.width = std::min(width, height * aspect), .height = std::min(width / aspect, height)};
}

Bitmap ScenePainter::sprite(const Figure& figure, const Spot& spot) {
    const Box& ink = inkOf(figure);
    const int width = evenAbove(spot.width);
    const int height = evenAbove(spot.height);
    const double zoom = spot.width / ink.width;
    // The transforms apply from right to left: the middle of the ink goes to the origin, is scaled
    // there, and then moves to the middle of the bitmap. A negative zoom thus mirrors the figure
    // in place.
    const std::string svg = fmt::format(R"svg(<g transform="translate({} {}) scale({} {}) translate({} {})">{}</g>)svg",
                                        width / 2, height / 2, spot.flipped ? -zoom : zoom, zoom,
                                        -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0), figure.drawing.svg);
    return rasteriser_.render({width, height, svg}, scale_);
}

const Box& ScenePainter::inkOf(const Figure& figure) {
    // The cache goes by address, so figures must outlive the painter.
    const auto [known, isNew] = inks_.try_emplace(&figure);
    // Measured at one pixel to a unit whatever the scale, so that the layout is the same with
    // twins or without.
    if (isNew) known->second = rasteriser_.render(figure.drawing, 1).inkBounds(kFaintAlpha);
    // An empty box would lead to divisions by zero in aspectOf and sprite.
    if (known->second.width == 0) throw std::runtime_error("one of the things draws nothing");
    return known->second;
}

double ScenePainter::aspectOf(const Figure& figure) {
    const Box& ink = inkOf(figure);
    return static_cast<double>(ink.width) / ink.height;
}

Bitmap ScenePainter::paintLayer(const Layer& layer, const std::vector<Spot>& cast, Dice& dice) {
    Drawing backdrop = layer.backdrop;
    // Half the backdrops are mirrored for variety; props are strewn afterwards and keep their
    // places.
    if (dice.toss()) {
        backdrop.svg =
            fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", backdrop.width, backdrop.svg);
    }
    Bitmap picture = rasteriser_.render(backdrop, scale_);
    for (const Scatter& scatter : layer.scatters) strew(picture, scatter, cast, dice);
    return picture;
}

/// One prop to a column leaves no stretch of the picture bare; taking the figures in turn shows every one of them.
void ScenePainter::strew(Bitmap& picture, const Scatter& scatter, const std::vector<Spot>& cast, Dice& dice) {
    const std::size_t first = dice.below(scatter.figures.size());
    const auto figureAt = [&](std::size_t column) -> const Figure& {
        return *scatter.figures[(first + column) % scatter.figures.size()];
    };

    std::vector<Spot> spots;
    for (int column = 0; column < scatter.count; ++column) {
        Spot& spot = spots.emplace_back(Spot::ofSize(dice.within(scatter.size), aspectOf(figureAt(column))));
        // With 4 columns, column 2 and a draw of 0.5 give 2.5 * 720 / 4 = 450.
        spot.x = (column + dice.within(kWithinColumn)) * kPictureWidth / scatter.count;
        spot.foot = dice.within(scatter.foot);
        spot.flipped = dice.toss();
    }
    // All the draws are done by now, so leaving out a hidden prop does not alter the others.
    for (const std::size_t column : backToFront(spots)) {
        const auto isHidden = [&](const Spot& actor) { return wouldHide(spots[column], actor); };
        if (std::ranges::none_of(cast, isHidden)) place(picture, figureAt(column), spots[column]);
    }
}

void ScenePainter::place(Bitmap& picture, const Figure& figure, const Spot& spot) {
    paintFooting(picture, figure.place, spot, scale_);
    const Bitmap pixels = sprite(figure, spot);
    // Whole pixels spare the sprite a resampling that would blur it.
    picture.draw(pixels, std::round(spot.x * scale_ - pixels.width() / 2.0),
                 std::round((spot.foot - spot.height / 2) * scale_ - pixels.height() / 2.0), 1);
}

}  // namespace plimble::content
