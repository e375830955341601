#pragma once

#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Textures.h"
#include "support/EngineTest.h"

namespace plimble {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Matches a pixel, to within the rounding of a few blends.
MATCHER_P(Is, color, "") {
    const Pixel wanted = Pixel::of(color);
    const auto near = [](int one, int other) { return std::abs(one - other) <= 3; };
    *result_listener << "(blue, green, red, alpha) and not " << testing::PrintToString(wanted);
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

/// Upright stripes of equal width, from left to right.
inline Bitmap stripes(int width, int height, const std::vector<Color>& colors) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.set(x, y, Pixel::of(colors[x * colors.size() / width]));
    }
    return bitmap;
}

/// An engine whose pixels are read. At the design size, a content unit is a pixel.
class RenderTest : public EngineTest {
protected:
    TextureRef striped(int width, int height, const std::vector<Color>& colors) {
        return engine.textures().fromBitmap(stripes(width, height, colors));
    }
    Bitmap screen() { return engine.renderer().screenshot(); }
    int drawCalls() {
        engine.renderer().drawFrame();
        return engine.renderer().stats().drawCalls;
    }
};

}  // namespace plimble
