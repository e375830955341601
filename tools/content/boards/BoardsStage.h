#pragma once

namespace plimble::content {

class Plan;

/// Plans the packs of content/boards/: the dot-to-dot pack and the balloon-pop pack, each under packs/ and as
/// archives in the mirror.
void planBoards(Plan& plan);

}  // namespace plimble::content
