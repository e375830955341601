#pragma once

namespace plimble::content {

class Plan;

/// Plans the maze packs of content/boards/mazes/: their mazes, drawn on the grids of the app's three maze sizes, the
/// thumbnails of the level page, and their archives. Needs the art stage's backgrounds, figures and homes.
void planMazePacks(Plan& plan);

}  // namespace plimble::content
