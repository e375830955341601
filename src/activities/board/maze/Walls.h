#pragma once

#include <vector>

#include "activities/board/maze/MazeRecord.h"

namespace plimble {

/// A wall as it is drawn: a bar along its centre line with an outline around it, both rotated clockwise from upright by
/// `rotation` degrees about `centre`. A permanent wall's static body covers the bar.
struct WallShape {
    static constexpr double barWidth = 8;
    static constexpr double outlineWidth = 12;  ///< so that the outline shows 2 units on each side of the bar

    MazeWall data;
    /// −1 for an upright wall, 1 for a level one, and for a slanted one the mark of the wall drawn before it.
    int verticalMul = 1;
    Vec2 centre;
    double length = 0;  ///< of the bar and of its outline: the wall's length, and 8 more when it is level or upright
    double rotation = 0;
};

/// The wall drawer's geometry. The scene keeps its walls in two lists, permanent and temporary, and a wall's shape
/// depends on the last one of its list.
class WallLayout {
public:
    /// The wall's direction in degrees in [0, 360), counter-clockwise from due right as seen on the screen.
    static double angleOf(Vec2 from, Vec2 to);

    /// How a wall is drawn after `previous`, the last wall of its list, if there is one.
    static WallShape shape(const MazeWall& wall, const WallShape* previous);

    /// Appends each wall's shape to `list`.
    static void appendAll(std::vector<WallShape>& list, const std::vector<MazeWall>& walls);

    /// A finger's path over grid points reduced to its turning points, so that a straight run is one wall, a turn
    /// gives one short wall after the corner, and each slanted step is a wall of its own.
    static std::vector<Vec2> turningPoints(const std::vector<Vec2>& points);

    /// The walls between consecutive points; a permanent drawing first reduces them to their turning points. None
    /// for fewer than two points.
    static std::vector<MazeWall> wallsAlong(const std::vector<Vec2>& points, bool permanent);
};

}  // namespace plimble
