#pragma once

#include <vector>

#include "harness/AppTest.h"

/// A child who joins the dots of a dot-to-dot level.
namespace plimble::players {

/// The sprites of the level's dots in the order of their numbers, once the last has begun to show.
std::vector<Ref<>> dotsInOrder(AppTest& test);

/// From dot 1 through every other, in one stroke of a finger that ends on the last.
void drawDots(AppTest& test, int finger = 1);
/// Taps them one after another.
void tapDots(AppTest& test);
/// In the way that the settings ask for.
void joinDots(AppTest& test);

/// A stroke of a finger that is down, to a point, a few units each frame.
void strokeTo(AppTest& test, int finger, Vec2 from, Vec2 to);

}  // namespace plimble::players
