#pragma once

#include <string_view>
#include <vector>

#include "content/boards/MazeGrid.h"

namespace plimble::content {

/// One path of a path-joining board: its cells in order, from one end to the other.
using FlowLine = std::vector<GridPoint>;

/// A square board cut whole into `lines` paths of at least three cells, from a winding path through every cell. No
/// path runs beside itself, so none can be cut short to leave cells over. The same text gives the same board.
std::vector<FlowLine> fillBoard(int size, int lines, std::string_view seed);

}  // namespace plimble::content
