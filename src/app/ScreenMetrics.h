#pragma once

#include <string>

#include "engine/display/Geometry.h"

namespace plimble {

/// The edges and sizes of the screen in content units, as of the last resize. "Full" and "origin" are of all that is
/// visible; the others are of the safe area, clear of a notch or a rounded corner.
struct ScreenMetrics {
    double screenW = 0;
    double screenH = 0;  ///< The whole visible height, like `screenFullH`.
    double screenFullW = 0, screenFullH = 0;
    double sceneX = 0, sceneY = 0;
    double sceneOriginX = 0, sceneOriginY = 0;
    double maxContentX = 0, maxContentY = 0;
    double maxContentFullX = 0, maxContentFullY = 0;
    Vec2 center;            ///< Of the design space, and so of the screen.
    std::string hillsName;  ///< The asset id of the hills that suit the screen's shape.

    void setScreen(const Bounds& visible, const Bounds& safeArea);

    Bounds visible() const { return {sceneOriginX, sceneOriginY, maxContentFullX, maxContentFullY}; }
    Bounds safeArea() const { return {sceneX, sceneY, maxContentX, maxContentY}; }
};

}  // namespace plimble
