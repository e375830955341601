#pragma once

namespace plimble {

/// Channels from 0 to 1, not premultiplied.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color gray(double level, double alpha = 1) { return {level, level, level, alpha}; }
    /// From 0xRRGGBB.
    static constexpr Color hex(unsigned rgb, double alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
    }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite = Color::gray(1);
inline constexpr Color kBlack = Color::gray(0);
inline constexpr Color kTransparent = Color::gray(0, 0);

/// How an object's pixels combine with what lies below.
enum class Blend {
    Normal,
    Add,
    Multiply,
    Screen,
    Erase,          ///< Clears where the object is opaque: for drawing on a canvas.
    DestinationIn,  ///< Keeps the earlier children of its own group only where the object is opaque.
};

}  // namespace plimble
