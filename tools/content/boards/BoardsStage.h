#pragma once

namespace plimble::content {

class Plan;

/// Plans the maze packs and the path-joining pack. Comes after the art stage, whose pictures the mazes show.
void planBoards(Plan& plan);

}  // namespace plimble::content
