#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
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

/// The rows, or columns, of a picture that one of a smaller picture covers, from `first` up to but not including `end`.
struct Box {
    int first;
    int end;
    int size() const { return end - first; }
};

std::vector<Box> boxesAlong(int side, int smallerSide) {
    std::vector<Box> boxes;
    for (int i = 0; i < smallerSide; ++i) {
        const int first = i * side / smallerSide;
        boxes.push_back({first, std::max(first + 1, (i + 1) * side / smallerSide)});
    }
    return boxes;
}

/// A division takes many times as long as a shift, which does for the usual boxes of one, two or four.
int shiftToDivideBy(int count) {
    const auto whole = static_cast<unsigned>(count);
    return std::has_single_bit(whole) ? std::countr_zero(whole) : -1;
}

/// Each pixel of `out` is the mean of the box of the picture's pixels that it covers, rounded: the rows of a box are
/// added up column by column first, and then the columns, which reads each pixel once.
template <typename Sum>
void meansOfBoxes(int across, const std::function<const Pixel*(int)>& line, const std::vector<Box>& columns,
                  const std::vector<Box>& rows, Pixel* out) {
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(across) * 4);
    std::vector<int> shifts;
    for (const Box& column : columns) shifts.push_back(shiftToDivideBy(column.size()));
    for (const Box& row : rows) {
        const Pixel* pixel = line(row.first);
        for (std::uint32_t* sum = sums.data(); sum != sums.data() + sums.size(); sum += 4, ++pixel) {
            sum[0] = pixel->b;
            sum[1] = pixel->g;
            sum[2] = pixel->r;
            sum[3] = pixel->a;
        }
        for (int y = row.first + 1; y < row.end; ++y) {
            pixel = line(y);
            for (std::uint32_t* sum = sums.data(); sum != sums.data() + sums.size(); sum += 4, ++pixel) {
                sum[0] += pixel->b;
                sum[1] += pixel->g;
                sum[2] += pixel->r;
                sum[3] += pixel->a;
            }
        }
        const int down = row.size();
        const int downShift = shiftToDivideBy(down);
        for (std::size_t x = 0; x < columns.size(); ++x) {
            const std::uint32_t* column = &sums[static_cast<std::size_t>(columns[x].first) * 4];
            std::array<Sum, 4> box{column[0], column[1], column[2], column[3]};
            for (int more = columns[x].size() - 1; more > 0; --more) {
                column += 4;
                for (std::size_t channel = 0; channel < box.size(); ++channel) box[channel] += column[channel];
            }
            const Sum count = static_cast<Sum>(columns[x].size()) * static_cast<Sum>(down);
            const int shift = shifts[x] >= 0 && downShift >= 0 ? shifts[x] + downShift : -1;
            const auto mean = [count, shift](Sum sum) {
                return static_cast<std::uint8_t>(shift >= 0 ? (sum + count / 2) >> shift : (sum + count / 2) / count);
            };
            *out++ = {mean(box[0]), mean(box[1]), mean(box[2]), mean(box[3])};
        }
    }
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
    return resized(width_, height_, width, height, [this](int y) { return &pixels_[indexOf(0, y)]; });
}

Bitmap Bitmap::resized(int fromWidth, int fromHeight, int width, int height,
                       const std::function<const Pixel*(int y)>& line) {
    Bitmap result(width, height);
    if (fromWidth <= 0 || fromHeight <= 0 || result.empty()) return result;
    const auto columns = boxesAlong(fromWidth, width);
    const auto rows = boxesAlong(fromHeight, height);
    const auto longest = [](const std::vector<Box>& boxes) {
        return static_cast<std::uint64_t>(std::ranges::max(boxes, {}, &Box::size).size());
    };
    // Sums of 32 bits are quicker, and hold those of a box of up to 2^24 pixels with the half that rounds them.
    constexpr std::uint64_t kLevels = 256;
    if (longest(columns) * longest(rows) * kLevels <= std::numeric_limits<std::uint32_t>::max()) {
        meansOfBoxes<std::uint32_t>(fromWidth, line, columns, rows, result.pixels_.data());
    } else {
        meansOfBoxes<std::uint64_t>(fromWidth, line, columns, rows, result.pixels_.data());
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
