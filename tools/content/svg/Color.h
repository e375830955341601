#pragma once

#include <string>
#include <string_view>

namespace plimble::content {

/// A colour of the art sources, with channels from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; throws for anything else.
    static Color parse(std::string_view text);

    /// The hue is in degrees; the others run from 0 to 1.
    static Color fromHsl(double hue, double saturation, double lightness);

    Color mixed(const Color& other, double amount) const;
    Color lighter(double amount) const { return mixed({1, 1, 1, alpha}, amount); }

    /// Deepens the colour as a painter would: it gains saturation where mixing in black would muddy it.
    Color darker(double amount) const;

    /// "#rrggbb", or "#rrggbbaa" if it is not opaque.
    std::string hex() const;
};

}  // namespace plimble::content
