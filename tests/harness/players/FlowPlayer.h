#pragma once

#include <vector>

#include "activities/board/flow/ActivityFlow.h"
#include "harness/AppTest.h"

/// A child who plays the path-joining grid by dragging paths from cell to cell.
namespace plimble::players {

/// The grid that is running, once all its figures show.
ActivityFlow& flowBoard(AppTest& test);
/// Drags a finger through the centres of the cells in turn, a frame for each half step, and lifts it at the end
/// unless told not to.
void dragThrough(AppTest& test, const std::vector<int>& cells, bool lift = true, int finger = 1);
/// Joins every pair along the level's own solution.
void joinEveryPair(AppTest& test);

}  // namespace plimble::players
