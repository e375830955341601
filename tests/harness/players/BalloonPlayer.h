#pragma once

#include "activities/board/balloons/ActivityBalloonPop.h"
#include "harness/AppTest.h"

/// A child who pops balloons by tapping them.
namespace plimble::players {

/// The balloon game that is running; the test fails where none is.
ActivityBalloonPop* balloonGame(AppTest& test);

/// Opens a theme of balloon pop as its level page does, downloading the pack first if need be.
void openBalloonTheme(AppTest& test, BalloonTheme theme);

/// A balloon that is wholly on the screen and that no later one covers, as a finger can reach it; of that colour index,
/// or of any. Empty while there is none.
Ref<RisingBalloon> reachableBalloon(AppTest& test, std::optional<int> index = {});

/// Taps the balloons that are due, in the order of the row, until so many have scored.
void popInOrder(AppTest& test, int pops);

/// A round to its end: a few balloons popped in order, and then one left to reach the spikes. In a free theme, which
/// has no end, a few balloons are popped.
void playBalloonRound(AppTest& test);

}  // namespace plimble::players
