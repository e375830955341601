#pragma once

#include "content/core/Plan.h"

namespace plimble::content {

/// The balloon-pop pack of content/boards/balloonPop.xml: its pictures, which stand in for the app's own of the same
/// ids while the pack is current, and the game's settings from the attributes of the file's root.
void planBalloonPack(Plan& plan);

}  // namespace plimble::content
