#pragma once

#include "harness/AppTest.h"

/// A child who plays the word games.
namespace plimble::players {

/// Waits until the odd-one-out pictures stand at home, drags the one whose sound differs onto the place in the
/// middle, and waits until the next question stands.
void dragOddOneOut(AppTest& test);

}  // namespace plimble::players
