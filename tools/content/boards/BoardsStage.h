#pragma once

namespace plimble::content {

class Plan;

/// Plans the packs of content/boards/: dot-to-dot, balloon pop, the mazes and the path-joining grid, each under
/// packs/ and as archives in the mirror. Comes after the art stage, whose pictures the mazes show.
void planBoards(Plan& plan);

}  // namespace plimble::content
