#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Color.h"
#include "engine/display/Geometry.h"

namespace plimble {

/// Premultiplied. In memory it is the same as a pixel of Cairo's ARGB32, so such a surface can draw on a bitmap.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;

    /// Premultiplied.
    static constexpr Pixel of(Color color) {
        const auto byte = [](double level) {
            constexpr double kFull = 255;
            // Never negative once clamped, so adding a half rounds.
            // NOLINTNEXTLINE(bugprone-incorrect-roundings)
            return static_cast<std::uint8_t>(std::clamp(level, 0.0, 1.0) * kFull + 0.5);
        };
        return {byte(color.b * color.a), byte(color.g * color.a), byte(color.r * color.a), byte(color.a)};
    }
    Color color() const;
    bool operator==(const Pixel&) const = default;
};

enum class ImageFormat { Png, Jpeg };

/// JPEG for ".jpg" and ".jpeg", in either case; otherwise PNG.
ImageFormat imageFormatOf(std::string_view path);

/// Pixels in memory, row by row from the top left, with nothing between the rows.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kTransparent);

    /// The size that a picture of this size, upright, is to be `resized` to as it is read.
    using Fit = std::function<Size(Size)>;

    /// Nothing for what is not a PNG or JPEG picture, or is absurdly large. A photo is turned upright. Most pictures
    /// that are to be shrunk are shrunk as they are read, without ever holding the whole of them.
    static std::optional<Bitmap> load(const std::string& path, const Fit& fit = {});
    static std::optional<Bitmap> decode(std::string_view bytes, const Fit& fit = {});
    /// The bytes of a file, or none for an empty bitmap. A JPEG has white where the bitmap is transparent.
    std::string encode(ImageFormat format) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    bool empty() const { return pixels_.empty(); }
    bool opaque() const;

    std::span<Pixel> pixels() { return pixels_; }
    std::span<const Pixel> pixels() const { return pixels_; }
    /// Transparent outside the bitmap.
    Pixel at(int x, int y) const;
    void set(int x, int y, Pixel pixel);

    /// Each new pixel is the mean of those that it covers, so this is for shrinking.
    Bitmap resized(int width, int height) const;
    /// The next mipmap: each side is halved, rounding down, but not to nothing.
    Bitmap halved() const;

    bool operator==(const Bitmap&) const = default;

private:
    /// `resized`, from a picture of the given size whose rows `line` gives one at a time, each until it is next asked.
    static Bitmap resized(int fromWidth, int fromHeight, int width, int height,
                          const std::function<const Pixel*(int y)>& line);

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace plimble
