#pragma once

#include "harness/AppTest.h"

namespace plimble::players {

/// Counts on with the arrow until the top number has grown in. Each mistake is a step back.
void countToTheTop(AppTest& test, int mistakes = 0);
/// Then taps the mascot until it has jumped into every balloon and floated away.
void playWalkthrough(AppTest& test, int mistakes);

}  // namespace plimble::players
