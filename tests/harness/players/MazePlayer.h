#pragma once

#include <vector>

#include "activities/board/maze/MazeRecord.h"
#include "harness/AppTest.h"

/// A child who finds the way through a maze and drags the figure along it.
namespace plimble::players {

/// The centres of the maze's cells from the figure's to the home's, each next to the one before and with no wall
/// between them; empty when there is no way. Mazes drawn on the maker's grid only.
std::vector<Vec2> routeHome(const MazeRecord& maze);

/// Drags the figure of the running maze along the way home, a cell at a time, and lifts the finger there.
void dragFigureHome(AppTest& test);

/// Holds a finger on the figure and moves it along the points, waiting at each until the figure stops; the finger
/// stays down at the end.
void leadFigure(AppTest& test, const std::vector<Vec2>& points, int finger = 1);

}  // namespace plimble::players
