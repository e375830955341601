#pragma once

#include <vector>

#include "activities/board/maze/MazeFiles.h"
#include "activities/board/maze/Walls.h"
#include "engine/display/Group.h"

namespace plimble {

class App;

/// A wall on the board: its shape, its bar and, for a permanent wall, its outline, which lies in another layer.
struct DrawnWall {
    WallShape shape;
    Ref<> bar;
    Ref<> outline;
};

/// A picture of a maze in `layer`, or, when it cannot be found, an alert that says so and an empty handle.
Ref<> addMazePicture(App& app, const Ref<Group>& layer, const MazePictureSource& source);

/// Draws walls as coloured bars with outlines, in the colours of the maze last given.
class WallDrawer {
public:
    /// Takes the wall colours from the record for every wall drawn afterwards.
    void init(const MazeRecord& record);

    /// Draws every wall of the record, in its order, as a permanent wall: each bar in `bars`, with a static body over
    /// it, above its outline in `outlines`, and appended to `lines`.
    void drawLineArr(App& app, const MazeRecord& record, const Ref<Group>& bars, const Ref<Group>& outlines,
                     std::vector<DrawnWall>& lines);

    /// Turns a finger's path over grid points into permanent walls, drawn as `drawLineArr` draws them; none for
    /// fewer than two points.
    void designLineArr(App& app, const std::vector<Vec2>& points, const Ref<Group>& bars, const Ref<Group>& outlines,
                       std::vector<DrawnWall>& lines) const;
    /// The same path as plain bars in `layer`, with no outline and no body, in place of the preview before.
    void previewLineArr(const std::vector<Vec2>& points, const Ref<Group>& layer, std::vector<Ref<>>& preview) const;

private:
    DrawnWall draw(App& app, const MazeWall& wall, const Ref<Group>& bars, const Ref<Group>& outlines,
                   const std::vector<DrawnWall>& lines) const;

    Color fill_ = MazeRecord{}.wallFill();
    Color outline_ = MazeRecord{}.wallOutline();
};

}  // namespace plimble
