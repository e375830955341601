#include "engine/render/Bitmap.h"

#include <algorithm>

namespace plimble {
namespace {

constexpr double kFull = 255;

std::uint8_t toByte(double level) { return static_cast<std::uint8_t>(std::clamp(level, 0.0, 1.0) * kFull + 0.5); }

/// Of the pixels from `left` and `top` up to, but not including, `right` and `bottom`.
Pixel meanOf(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    std::uint64_t b = 0, g = 0, r = 0, a = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel pixel = bitmap.at(x, y);
            b += pixel.b;
            g += pixel.g;
            r += pixel.r;
            a += pixel.a;
        }
    }
    const auto count = static_cast<std::uint64_t>(right - left) * (bottom - top);
    const auto mean = [count](std::uint64_t sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
    return {mean(b), mean(g), mean(r), mean(a)};
}

}  // namespace

Pixel Pixel::of(Color color) {
    return {toByte(color.b * color.a), toByte(color.g * color.a), toByte(color.r * color.a), toByte(color.a)};
}

Color Pixel::color() const {
    if (a == 0) return kTransparent;
    const auto level = [this](double channel) { return std::min(1.0, channel / a); };
    return {level(r), level(g), level(b), a / kFull};
}

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(indexOf(0, height_), Pixel::of(fill)) {}

bool Bitmap::opaque() const {
    return !empty() && std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == kFull; });
}

Pixel Bitmap::at(int x, int y) const { return contains(x, y) ? pixels_[indexOf(x, y)] : Pixel{}; }

void Bitmap::set(int x, int y, Pixel pixel) {
    if (contains(x, y)) pixels_[indexOf(x, y)] = pixel;
}

Bitmap Bitmap::resized(int width, int height) const {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        const int top = y * height_ / height;
        const int bottom = std::max(top + 1, (y + 1) * height_ / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * width_ / width;
            const int right = std::max(left + 1, (x + 1) * width_ / width);
            result.set(x, y, meanOf(*this, left, top, right, bottom));
        }
    }
    return result;
}

}  // namespace plimble
