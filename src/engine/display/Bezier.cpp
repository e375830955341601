/*
 * Blends neighbouring control points, one fewer each round, until one remains.
 */
#include "engine/display/Bezier.h"

namespace plimble {

Vec2 bezierPoint(std::vector<Vec2> controls, double t) {
    for (; controls.size() > 1; controls.pop_back()) {
        for (std::size_t i = 0; i + 1 < controls.size(); ++i) controls[i] = controls[i] * (1 - t) + controls[i + 1] * t;
    }
    // Throws std::out_of_range for an empty list.
    return controls.at(0);
}

}  // namespace plimble
