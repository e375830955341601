/*
 * Cuts a figure into pieces and draws the shapes they are laid on. cutIntoPieces spreads centres
 * over the ink, gives each pixel to the nearest centre after a wavy shift, and trims every layer
 * to its ink. silhouetteOf and boardOf both recolour a shape through hollowOf, one for a whole
 * figure and the other piece by piece. No chance is involved, so the same picture is cut the same
 * way each time.
 */
#include "content/packs/pictures/Pieces.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "content/raster/Canvas.h"

namespace plimble::content {

namespace {

using Point = std::complex<double>;

// One pixel in 64 is looked at, which keeps the settling rounds quick.
constexpr int kSampleStep = 8;
constexpr int kSettlingRounds = 20;
constexpr double kWaveHeight = 16;
// The sine repeats every 2 * pi * 30, or about 188, pixels. The wave and the seam are in pixels of
// the bitmap, whereas the rims below are in units and get multiplied by the scale.
constexpr double kWaveLength = 30;

/// Neighbours share this many pixels, so that no hairline shows between them.
constexpr double kSeam = 3;

// Premultiplied, as a bitmap's pixels are.
constexpr std::uint32_t kShade = 0xd01b1540;
constexpr std::uint32_t kWhiteRim = 0xffffffff;
constexpr std::uint32_t kCream = 0xfffff3dc;
constexpr std::uint32_t kCutLine = 0xff9a6a35;
constexpr double kSilhouetteRim = 3;
constexpr double kBoardRim = 2.5;

std::vector<Point> samplesOfInk(const Bitmap& picture) {
    std::vector<Point> samples;
    for (int y = 0; y < picture.height(); y += kSampleStep) {
        for (int x = 0; x < picture.width(); x += kSampleStep) {
            if (picture.alphaAt(x, y) > 0) samples.emplace_back(x, y);
        }
    }
    return samples;
}

// std::norm is the squared distance, which ranks points as the distance does. Of equally near
// centres the first wins.
std::size_t nearestOf(const std::vector<Point>& centres, Point point) {
    return std::ranges::min_element(centres, {}, [&](Point each) { return std::norm(each - point); }) - centres.begin();
}

/// Spreads points evenly over the ink: again and again, each moves to the middle of the ink that is nearest to it.
std::vector<Point> centresOfInk(const Bitmap& picture, int count) {
    const std::vector<Point> samples = samplesOfInk(picture);
    std::vector<Point> centres;
    // Starts from the middle of each of `count` equal runs of samples: 1200 samples and 6 centres
    // give samples 100, 300, up to 1100. A picture without ink has no samples, and at() throws.
    for (int i = 0; i < count; ++i) centres.push_back(samples.at(samples.size() * (2 * i + 1) / (2 * count)));

    for (int round = 0; round < kSettlingRounds; ++round) {
        // The old centre counts as one sample, so a centre that attracts no ink stays put instead
        // of being divided by zero. A centre at 10 with samples at 20 and 30 moves to 60 / 3 = 20.
        std::vector<Point> sums = centres;
        std::vector<double> weights(count, 1);
        for (const Point sample : samples) {
            const std::size_t nearest = nearestOf(centres, sample);
            sums[nearest] += sample;
            ++weights[nearest];
        }
        for (int i = 0; i < count; ++i) centres[i] = sums[i] / weights[i];
    }
    return centres;
}

Piece trimmed(const Bitmap& pixels) {
    const Box ink = pixels.inkBounds();
    const int left = ink.x / 2;
    const int top = ink.y / 2;
    // Rounds the edges outwards to even numbers: ink from 5 to 15 gives a box from 4 to 16. The
    // picture's even sides keep the box within it.
    const Box box = Box{left, top, (ink.x + ink.width + 1) / 2 - left, (ink.y + ink.height + 1) / 2 - top}.times(2);
    return {pixels.cropped(box), box};
}

/// Whether there is ink all around a pixel, at that distance.
bool isInside(const Bitmap& picture, int x, int y, double distance) {
    constexpr int kDirections = 12;
    for (int i = 0; i < kDirections; ++i) {
        const Point probe = Point(x, y) + std::polar(distance, 2 * std::numbers::pi * i / kDirections);
        const int px = static_cast<int>(std::lround(probe.real()));
        const int py = static_cast<int>(std::lround(probe.imag()));
        // Beyond the bitmap counts as no ink, so a trimmed piece gets its rim even where it
        // touches the edge of its box.
        if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height() || picture.alphaAt(px, py) < 128)
            return false;
    }
    return true;
}

/// The shape of a picture's ink in one colour, with a rim of another just inside its edge.
Bitmap hollowOf(Bitmap picture, std::uint32_t fill, std::uint32_t rim, double rimWidth) {
    Bitmap colors(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) colors.at(x, y) = isInside(picture, x, y, rimWidth) ? fill : rim;
    }
    const Canvas source = canvasOn(colors);
    const Canvas canvas = canvasOn(picture);
    // IN keeps the new colours only as far as the picture's alpha goes, so soft edges stay soft
    // and the picture's own colours vanish.
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_IN);
    cairo_set_source_surface(canvas.get(), cairo_get_target(source.get()), 0, 0);
    cairo_paint(canvas.get());
    return picture;
}

}  // namespace

std::vector<Piece> cutIntoPieces(const Bitmap& picture, int count) {
    const std::vector<Point> centres = centresOfInk(picture, count);
    std::vector<Bitmap> layers(count, Bitmap(picture.width(), picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.alphaAt(x, y) == 0) continue;
            // Shifting the point by up to 16 pixels each way before measuring bends the borders,
            // which would otherwise be straight.
            const Point point = Point(x, y) + kWaveHeight * Point(std::sin(y / kWaveLength), std::sin(x / kWaveLength));
            // Every centre within the nearest distance plus the seam gets the pixel. Distances of
            // 50 and 52 put it in both layers, 50 and 54 in the first alone. The nearest centre
            // always qualifies, so no ink is lost.
            const double reach = std::abs(centres[nearestOf(centres, point)] - point) + kSeam;
            for (int i = 0; i < count; ++i) {
                if (std::norm(centres[i] - point) <= reach * reach) layers[i].at(x, y) = picture.at(x, y);
            }
        }
    }
    std::vector<Piece> pieces;
    for (const Bitmap& layer : layers) pieces.push_back(trimmed(layer));
    return pieces;
}

Bitmap silhouetteOf(const Bitmap& picture, int scale) {
    return hollowOf(picture, kShade, kWhiteRim, kSilhouetteRim * scale);
}

Bitmap boardOf(const Bitmap& picture, const std::vector<Piece>& pieces, int scale) {
    Bitmap board(picture.width(), picture.height());
    // Each piece is outlined by itself, so that cut lines also run inside the figure.
    for (const auto& [pixels, box] : pieces)
        board.draw(hollowOf(pixels, kCream, kCutLine, kBoardRim * scale), box.x, box.y, 1);
    return board;
}

}  // namespace plimble::content
