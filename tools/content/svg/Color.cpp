/*
 * Reads, derives and writes the colours of the art sources. The arithmetic works on channels as
 * fractions; hex() alone clamps them and rounds them to bytes.
 */
#include "content/svg/Color.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace plimble::content {

Color Color::parse(std::string_view text) {
    // For an empty text this wraps round to a huge number, but the test for "#" then fails and the
    // text is refused.
    const std::size_t digits = text.size() - 1;
    const bool wellFormed = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!wellFormed || (digits != 3 && digits != 4 && digits != 6 && digits != 8)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour such as #f80 or #ff8800", text));
    }
    const std::size_t width = digits <= 4 ? 1 : 2;
    const auto channel = [&](std::size_t index) {
        // In "#f80" the width is 1, so index 3 meets the 3 digits and alpha is 1. Green is 8 / 15,
        // the same as 0x88 / 255.
        if (index * width == digits) return 1.0;
        return std::stoi(std::string(text.substr(1 + index * width, width)), nullptr, 16) / (width == 1 ? 15.0 : 255.0);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Color Color::fromHsl(double hue, double saturation, double lightness) {
    const double reach = saturation * std::min(lightness, 1 - lightness);
    const auto channel = [&](double offset) {
        // For hue 120, saturation 1 and lightness 0.5, green has turn 8 + 4 = 12, which wraps to
        // sector 0 and gives 0.5 + 0.5 = 1; red and blue land on 4 and 8 and give 0.
        const double turn = offset + hue / 30;
        const double sector = turn - 12 * std::floor(turn / 12);
        return lightness - reach * std::clamp(std::min(sector - 3, 9 - sector), -1.0, 1.0);
    };
    return {channel(0), channel(8), channel(4)};
}

Color Color::mixed(const Color& other, double amount) const {
    return {std::lerp(red, other.red, amount), std::lerp(green, other.green, amount),
            std::lerp(blue, other.blue, amount), std::lerp(alpha, other.alpha, amount)};
}

Color Color::darker(double amount) const {
    // The floor of 1 / 255 keeps black from dividing by zero. With amount 0.5, channels 1 and 0.5
    // become 0.5 and 0.125, so the weaker one falls faster.
    const double brightest = std::max({red, green, blue, 1.0 / 255});
    const auto channel = [&](double value) {
        return brightest * std::pow(value / brightest, 1 + 2 * amount) * (1 - amount);
    };
    return {channel(red), channel(green), channel(blue), alpha};
}

std::string Color::hex() const {
    const auto byte = [](double value) { return std::lround(std::clamp(value, 0.0, 1.0) * 255); };
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
    // Opacity is judged after rounding, so an alpha of 0.999 is left out.
    return byte(alpha) == 255 ? opaque : fmt::format("{}{:02x}", opaque, byte(alpha));
}

}  // namespace plimble::content
