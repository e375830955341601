#pragma once

#include <cstdint>
#include <vector>

#include "content/core/Files.h"

namespace plimble::content {

/// A rectangle of whole pixels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Box times(int factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
    bool operator==(const Box&) const = default;
};

/// Pixels in Cairo's form: 0xAARRGGBB, premultiplied, row after row.
class Bitmap {
public:
    /// A transparent bitmap.
    Bitmap(int width, int height);

    /// Reads a PNG or JPEG file.
    static Bitmap load(const fs::path& file);

    /// Writes a JPEG if the name ends in ".jpg" and a PNG otherwise, without an alpha channel if it is opaque.
    void save(const fs::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::uint32_t& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const std::uint32_t& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    int alphaAt(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }

    bool isOpaque() const;

    /// The smallest box around every pixel whose alpha is above `threshold`; empty if there is none.
    Box inkBounds(int threshold = 0) const;

    Bitmap cropped(const Box& box) const;
    Bitmap halved() const;

    /// Replaces pixels by those of `other`, which must fit.
    void paste(const Bitmap& other, int x, int y);

    /// Blends `other` on top, scaled.
    void draw(const Bitmap& other, double x, double y, double scale);

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace plimble::content
