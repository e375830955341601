#pragma once

#include "engine/display/Color.h"

namespace plimble {

/// Changes how an object's pixels look. To tween one, set it anew from `Owner::animate`:
///     scene.animate({.to = 0.4, .onValue = [star](double stops) { star->setFilter(Filter::exposure(stops)); }});
struct Filter {
    enum class Kind { None, Grayscale, Duotone, Exposure, Pixelate, Wobble, Swirl };

    Kind kind = Kind::None;
    double amount = 0;
    Color dark;
    Color light;

    static constexpr Filter grayscale() { return {Kind::Grayscale}; }
    /// Black becomes `dark`, white becomes `light`.
    static constexpr Filter duotone(Color dark, Color light) { return {Kind::Duotone, 0, dark, light}; }
    /// Each stop doubles the light.
    static constexpr Filter exposure(double stops) { return {Kind::Exposure, stops}; }
    /// The block is in the image's content units.
    static constexpr Filter pixelate(double blockSize) { return {Kind::Pixelate, blockSize}; }
    /// At 100 the picture ripples by 10 units. The ripples travel as the amplitude changes.
    static constexpr Filter wobble(double amplitude) { return {Kind::Wobble, amplitude}; }
    /// At 1 the centre makes a whole turn, while the rim stays.
    static constexpr Filter swirl(double intensity) { return {Kind::Swirl, intensity}; }

    constexpr bool operator==(const Filter&) const = default;
};

}  // namespace plimble
