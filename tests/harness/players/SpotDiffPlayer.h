#pragma once

#include "activities/board/spotdiff/ActivitySpotDiff.h"
#include "harness/AppTest.h"

/// A child who plays spot the difference by tapping where the pictures differ.
namespace plimble::players {

/// The level that is running.
ActivitySpotDiff& spotDiffScene(AppTest& test);
/// Taps the middle of a ring, found or not.
void tapRing(AppTest& test, const Ref<>& ring);
/// Taps every difference once, on the left and the right picture in turn.
void findEveryDifference(AppTest& test);

}  // namespace plimble::players
