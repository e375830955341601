/*
 * Measures, copies, halves and blends bitmaps. Cropping and pasting copy whole rows and need boxes
 * that fit, while draw goes through Cairo, which blends and clips.
 */
#include "content/raster/Bitmap.h"

#include <algorithm>

#include "content/raster/Canvas.h"

namespace plimble::content {

namespace {

/// Averages two channels at a time, each in its own half of a word.
std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t kLanes = 0x00ff00ff;
    // Adding 2 before dividing by 4 rounds to the nearest: 1, 2, 2 and 2 give 9 >> 2 = 2. A lane's
    // sum is at most 4 * 255 + 2 = 1022, so it cannot spill into the next lane.
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto lanes = [&](int shift) {
        const std::uint32_t sum =
            (a >> shift & kLanes) + (b >> shift & kLanes) + (c >> shift & kLanes) + (d >> shift & kLanes);
        // The second mask drops the bits that the shift moves out of the upper lane.
        return ((sum + kRounding) >> 2 & kLanes) << shift;
    };
    return lanes(0) | lanes(8);
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
}

Box Bitmap::inkBounds(int threshold) const {
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (alphaAt(x, y) <= threshold) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Right and bottom lie one past the ink, so right is 0 only if no pixel passed. A lone pixel
    // at 3, 5 gives a box at 3, 5 of 1 by 1.
    return right == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

Bitmap Bitmap::cropped(const Box& box) const {
    Bitmap part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) std::copy_n(&at(box.x, box.y + y), box.width, &part.at(0, y));
    return part;
}

Bitmap Bitmap::halved() const {
    // An odd last row or column is dropped: a width of 5 gives 2.
    Bitmap half(width_ / 2, height_ / 2);
    for (int y = 0; y < half.height_; ++y) {
        for (int x = 0; x < half.width_; ++x) {
            half.at(x, y) =
                average(at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1));
        }
    }
    return half;
}

void Bitmap::paste(const Bitmap& other, int x, int y) {
    // Transparent pixels are copied too, and a row that is too wide would run on into the next
    // one.
    for (int row = 0; row < other.height_; ++row) std::copy_n(&other.at(0, row), other.width_, &at(x, y + row));
}

void Bitmap::draw(const Bitmap& other, double x, double y, double scale) {
    Bitmap copy = other;  // Cairo has no read-only surfaces
    const Canvas source = canvasOn(copy);
    const Canvas canvas = canvasOn(*this);
    // Moving before scaling keeps x and y in this bitmap's own pixels.
    cairo_translate(canvas.get(), x, y);
    cairo_scale(canvas.get(), scale, scale);
    cairo_set_source_surface(canvas.get(), cairo_get_target(source.get()), 0, 0);
    cairo_paint(canvas.get());
}

}  // namespace plimble::content
