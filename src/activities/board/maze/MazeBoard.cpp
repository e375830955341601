/*
 * Holds the geometry of drawing a maze and the filling in of its record, with no display or disk
 * work. A finger's points are snapped to a lattice centred in the content area, and a stroke
 * gathers the nodes it passes. At the end the walls and the places of the two pictures go into one
 * record.
 */
#include "activities/board/maze/MazeBoard.h"

#include <algorithm>
#include <cmath>

#include "app/consts/Numbers.h"

namespace plimble {

MazeLattice MazeLattice::of(SizeOption size, Size content) {
    MazeLattice lattice{
        .cell = consts::playerPhysicsSizes[size], .columns = consts::colSizes[size], .rows = consts::rowSizes[size]};
    lattice.origin = {(content.width - lattice.columns * lattice.cell) / 2,
                      (content.height - lattice.rows * lattice.cell) / 2};
    return lattice;
}

Vec2 MazeLattice::snap(Vec2 point) const {
    const auto along = [this](double value, double start) {
        // Adding a half before the floor picks the nearer node: from start 10 with cells of 50, 84
        // goes to 60 and 85 to 110.
        return start + cell * std::floor((value - start) / cell + 0.5);
    };
    return {along(point.x, origin.x), along(point.y, origin.y)};
}

MazeStroke::MazeStroke(const MazeLattice& lattice, Vec2 press) : lattice_(lattice), points_{lattice.snap(press)} {}

bool MazeStroke::moveTo(Vec2 point) {
    const Vec2 last = points_.back();
    // The larger of the two axes counts, so a diagonal neighbour is one cell away, not 1.4.
    const double step = std::max(std::abs(point.x - last.x), std::abs(point.y - last.y));
    travelled_ += step;
    if (step < lattice_.cell) return false;
    const Vec2 node = lattice_.snap(point);
    if (node == last) return false;
    points_.push_back(node);
    return true;
}

MazeCorners mazeCorners(Bounds safeArea, Size player, Size home, double clearRightOf) {
    return {.player = {std::max(safeArea.left, clearRightOf) + player.width / 2, safeArea.top + player.height / 2},
            .home = {safeArea.right - home.width / 2, safeArea.bottom - home.height / 2}};
}

MazeRecord completedMaze(MazeRecord record, std::optional<Vec2> player, std::optional<Vec2> home,
                         const MazeCorners& corners, std::vector<MazeWall> walls) {
    const auto place = [](std::optional<MazePicture>& picture, std::optional<Vec2> shown, Vec2 corner) {
        if (!picture) picture.emplace();
        // A shown position comes first, then a complete saved one, then the corner.
        if (!shown && picture->x && picture->y) return;
        const Vec2 at = shown.value_or(corner);
        picture->x = at.x;
        picture->y = at.y;
    };
    place(record.player, player, corners.player);
    place(record.home, home, corners.home);
    record.maze = std::move(walls);
    record.TypeToShow = nullptr;  // the picking is over
    return record;
}

}  // namespace plimble
