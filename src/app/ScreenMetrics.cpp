#include "app/ScreenMetrics.h"

namespace plimble {
namespace {

/// From this ratio on a screen is shaped like a phone's.
constexpr double kPhoneRatio = 1.5;
/// Content units are pixels divided by a scale, so a ratio that is exact in pixels may fall a hair short.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

void ScreenMetrics::setScreen(const Bounds& visible, const Bounds& safeArea) {
    screenW = safeArea.width();
    screenH = screenFullH = visible.height();
    screenFullW = visible.width();
    sceneX = safeArea.left;
    sceneY = safeArea.top;
    sceneOriginX = visible.left;
    sceneOriginY = visible.top;
    maxContentX = sceneX + screenW;
    maxContentY = sceneY + screenH;
    maxContentFullX = visible.right;
    maxContentFullY = visible.bottom;
    center = visible.center();
    hillsName = screenW / screenH + kRoundingSlack < kPhoneRatio ? "main_hills_ipad" : "main_hills_iphone";
}

}  // namespace plimble
