#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace plimble {
namespace {

constexpr double kFull = 255;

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
    if (empty() || result.empty()) return result;
    // Each pixel is the mean of the box of pixels that it covers: the rows of a box are added up column by column
    // first, and then the columns, which reads each pixel once.
    std::vector<std::pair<int, int>> spans(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        const int left = x * width_ / width;
        spans[x] = {left, std::max(left + 1, (x + 1) * width_ / width)};
    }
    using Sums = std::array<std::uint32_t, 4>;
    std::vector<Sums> columns(static_cast<std::size_t>(width_));
    auto out = result.pixels_.begin();
    for (int y = 0; y < height; ++y) {
        const int top = y * height_ / height;
        const int bottom = std::max(top + 1, (y + 1) * height_ / height);
        std::ranges::fill(columns, Sums{});
        for (int row = top; row < bottom; ++row) {
            const Pixel* pixel = &pixels_[indexOf(0, row)];
            for (Sums& sums : columns) {
                sums[0] += pixel->b;
                sums[1] += pixel->g;
                sums[2] += pixel->r;
                sums[3] += (pixel++)->a;
            }
        }
        for (const auto& [left, right] : spans) {
            std::array<std::uint64_t, 4> box{};
            for (int column = left; column < right; ++column) {
                for (std::size_t channel = 0; channel < box.size(); ++channel) box[channel] += columns[column][channel];
            }
            const auto count = static_cast<std::uint64_t>(right - left) * (bottom - top);
            // A division takes many times as long as a shift, which does for the usual boxes of one, two or four.
            const int shift = std::has_single_bit(count) ? std::countr_zero(count) : -1;
            const auto mean = [count, shift](std::uint64_t sum) {
                return static_cast<std::uint8_t>(shift >= 0 ? (sum + count / 2) >> shift : (sum + count / 2) / count);
            };
            *out++ = {mean(box[0]), mean(box[1]), mean(box[2]), mean(box[3])};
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
