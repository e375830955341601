#include "engine/render/Bitmap.h"

#include <algorithm>

namespace plimble {
namespace {

constexpr double kFull = 255;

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

/// The two rows, or columns, between which the centre of one in a smaller picture lies.
struct Neighbours {
    static constexpr int kWhole = 256;
    int first;
    int second;
    int shareOfSecond;
};

std::vector<Neighbours> neighboursAlong(int side, int smallerSide) {
    std::vector<Neighbours> all;
    for (int i = 0; i < smallerSide; ++i) {
        const double centre = (i + 0.5) * side / smallerSide - 0.5;
        const int first = static_cast<int>(centre);
        all.push_back({first, std::min(first + 1, side - 1), static_cast<int>((centre - first) * Neighbours::kWhole)});
    }
    return all;
}

Pixel between(Pixel first, Pixel second, int share) {
    constexpr int kWhole = Neighbours::kWhole;
    const auto mix = [share](unsigned a, unsigned b) {
        return static_cast<std::uint8_t>((a * (kWhole - share) + b * share + kWhole / 2) / kWhole);
    };
    return {mix(first.b, second.b), mix(first.g, second.g), mix(first.r, second.r), mix(first.a, second.a)};
}

}  // namespace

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

Bitmap Bitmap::halved() const {
    if (empty()) return {};
    Bitmap half(std::max(width_ / 2, 1), std::max(height_ / 2, 1));
    const auto columns = neighboursAlong(width_, half.width_);
    auto out = half.pixels_.begin();
    for (const auto [top, bottom, down] : neighboursAlong(height_, half.height_)) {
        const Pixel* upper = &pixels_[indexOf(0, top)];
        const Pixel* lower = &pixels_[indexOf(0, bottom)];
        for (const auto [left, right, across] : columns) {
            *out++ =
                between(between(upper[left], upper[right], across), between(lower[left], lower[right], across), down);
        }
    }
    return half;
}

}  // namespace plimble
