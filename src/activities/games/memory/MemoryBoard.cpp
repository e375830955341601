/*
 * Picks a grid for the level and deals it a shuffled set of face pairs, some symbols and some
 * pictures.
 */
#include "activities/games/memory/MemoryBoard.h"

#include <algorithm>
#include <array>

#include "activities/games/Draws.h"
#include "app/consts/Numbers.h"

namespace plimble {
namespace {

/// By level; the last serves the levels after it too.
constexpr std::array<MemoryGrid, 3> kGrids{{
    {.rows = 2, .columns = 4, .picturePairs = 2, .tileScale = 1.5, .step = {240, 250}},
    {.rows = 3, .columns = 4, .picturePairs = 3, .tileScale = 1.25, .step = {200, 200}},
    {.rows = 4, .columns = 5, .picturePairs = 4, .tileScale = 1, .step = {160, 150}},
}};

}  // namespace

Vec2 MemoryGrid::placeOf(int tile) const {
    // Subtracting half of the last column and row puts the origin in the middle. With 2 rows of 4,
    // tile 0 is at cell {-1.5, -0.5}, which is {-360, -125} in steps of 240 by 250.
    const Vec2 cell = Vec2{tile % columns, tile / columns} - Vec2{columns - 1, rows - 1} / 2;
    return {cell.x * step.x, cell.y * step.y};
}

MemoryBoard drawMemoryBoard(Random& random, int levelIndex, const LevelRange& level) {
    // `levelIndex` counts from 1 and must not be 0. Index 5 is cut to 3 and takes the last grid.
    const MemoryGrid& grid = kGrids[std::min<std::size_t>(levelIndex, kGrids.size()) - 1];
    std::vector<Face> faces;
    // Half of the tiles less the picture pairs: 3 rows of 4 make 6 pairs, 3 of them symbols. These
    // are distinct, so a symbol has just one partner.
    for (const int value : drawDistinct(random, grid.rows * grid.columns / 2 - grid.picturePairs, level.endNum))
        faces.insert(faces.end(), 2, {Face::Kind::Symbol, value});
    for (int pair = 0; pair < grid.picturePairs; ++pair)
        faces.insert(faces.end(), 2, {Face::Kind::Picture, random.draw(1, consts::numOfImages)});
    random.shuffle(faces);
    return {grid, faces};
}

}  // namespace plimble
