#pragma once

#include "harness/AppTest.h"

namespace plimble::players {

/// Reads the colour and the shape in the English question, and looks for them on the cards.
void playFigures(AppTest& test, int mistakes);

}  // namespace plimble::players
