#pragma once

#include "harness/AppTest.h"

/// The players of the drag boards. A mistake is a piece let go over a place that is not its own.
namespace plimble::players {

void playOrderNumbers(AppTest& test, int mistakes);
void playOrderSize(AppTest& test, int mistakes);
void playMatrix(AppTest& test, int mistakes);
void playDomino(AppTest& test, int mistakes);
/// Starts the machine, and fills one plate after the other. A mistake is a sweet too many.
void playSharing(AppTest& test, int mistakes);

/// Those that take touches, from the bottom to the top.
std::vector<Ref<>> loosePieces(AppTest& test, std::string_view id = "piece");

}  // namespace plimble::players
