/*
 * Builds the choices of motion for characters that enter or leave, measured against the given
 * screen so that distances grow with it. A field that an entry does not name keeps Tween's
 * default.
 */
#include "app/consts/TextAnimations.h"

namespace plimble::consts {

// The array's size is part of the signature, so adding an entry means changing it here and in the
// header.
std::array<Tween, 8> InAnimations(Size screen) {
    // Height is enough, as no entrance uses the width.
    const double h = screen.height;
    constexpr Ease out = Ease::OutQuad;
    return {{
        {.xScale = 1.25, .yScale = 1.25, .time = 500ms, .ease = out},
        {.y = -h, .xScale = 1.25, .yScale = 1.25, .time = 500ms, .ease = out},
        {.x = 0, .y = 0, .xScale = 0.1, .yScale = 0.1, .time = 750ms, .ease = out},
        {.y = h, .rotation = 360, .time = 750ms, .ease = out},
        {.y = -h, .xScale = -1, .time = 750ms, .ease = out},
        {.y = -h, .xScale = -4, .yScale = 4, .time = 750ms, .ease = out},
        {.xScale = 1, .yScale = 1, .time = 10ms, .ease = out},
        {.xScale = 0.5, .yScale = 0.5, .time = 10ms, .ease = out},
    }};
}

std::array<Tween, 7> OutAnimations(Size screen) {
    // Unpacks width, then height. On a 320 by 480 screen the third exit has x 160 and y 240.
    const auto [w, h] = screen;
    constexpr Ease in = Ease::InQuad;
    constexpr Ease out = Ease::OutQuad;
    return {{
        {.x = w, .alpha = 0, .time = 750ms, .ease = in},
        {.x = 0, .y = -h, .xScale = 4, .yScale = 4, .time = 500ms, .ease = in},
        {.x = w / 2, .y = h / 2, .xScale = 1.25, .yScale = 1.25, .alpha = 0, .time = 500ms, .ease = out},
        {.x = -w, .y = h, .xScale = 4, .yScale = 4, .time = 500ms, .ease = in},
        {.y = h, .rotation = 180, .time = 750ms, .ease = in},
        {.xScale = 1, .yScale = 1, .time = 10ms, .ease = out},
        {.x = -w, .xScale = -4, .yScale = 4, .time = 1000ms, .ease = in},
    }};
}

}  // namespace plimble::consts
