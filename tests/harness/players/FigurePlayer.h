#pragma once

#include "harness/AppTest.h"

namespace plimble::players {

/// Reads the colour and the shape in the English question, and gives a test of whether a picture has them.
std::function<bool(const Ref<>&)> readFigureQuestion(AppTest& test);

/// Looks for them on the cards.
void playFigures(AppTest& test, int mistakes);

}  // namespace plimble::players
