#pragma once

#include <set>
#include <vector>

#include "activities/board/maze/WallDrawer.h"
#include "activities/board/mazegame/MazeLevel.h"
#include "engine/physics/Body.h"
#include "play/standalone/ActivityScene.h"

namespace plimble {

/// The maze: the child drags the figure through the walls to its home, and what it touches on the way flies off.
///
/// The figure follows the finger at most 10 units a frame. It is moved by its velocity, so that the physics world
/// stops it at a wall within the same step, slides it along and never lets it through, however long it is pushed.
class ActivityMaze : public LevelActivity<MazeLevel> {
public:
    using LevelActivity::LevelActivity;

    /// The most that the figure moves in a frame.
    static constexpr double kMostStep = 10;

    bool levelCompleted() const { return levelCompleted_; }

private:
    bool build(const MazeLevel& level) override;
    void begin() override;
    void stop() override;

    /// A picture of the maze, or nothing after an alert.
    Ref<> addPicture(const Ref<Group>& layer, const MazePictureSource& source);
    void addFigure(const Ref<>& figure, SizeOption size);
    void scatterTreasures(SizeOption size);
    bool onFigureTouch(const Touch& touch);
    void moveFigure();
    void onFigureContact(const Contact& contact);
    void collect(const Ref<>& treasure);
    void finish();

    Ref<Group> interactive_;
    std::vector<DrawnWall> lines_;
    Ref<> figure_;
    Body figureBody_;
    Ref<> home_;
    bool isTouched_ = false;
    Vec2 target_;
    std::set<const Node*> consumed_;
    bool levelCompleted_ = false;
};

}  // namespace plimble
