#pragma once

namespace plimble::content {

class Plan;

/// Plans the path-joining pack from content/boards/flow/: its levels, each cut from a path through every cell of its
/// board, the pictures and spoken names of its parts, and its archives.
void planFlowPack(Plan& plan);

}  // namespace plimble::content
