#pragma once

#include <optional>
#include <vector>

#include "activities/board/maze/MazeBoard.h"
#include "activities/board/maze/WallDrawer.h"
#include "app/TrackedScene.h"
#include "engine/display/Shapes.h"

namespace plimble {

/// The maze that the maker's pages fill in, in the shared state; a new one is begun when there is none, as when a
/// page is reached without the creations page.
MazeRecord& newMaze(App& app);

/// The maze maker's main page: the maze's size, the steps that choose its pictures and colours, each ticked once it
/// is done, and, when all are, the way to the wall board. It reads and fills the shared state's `newMaze`.
class MazeCreatePage : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

private:
    void create() override;
    void enter() override;
    void leaveFor(const char* scene);

    bool leaving_ = false;
};

/// The colour page: the child drags colours from the palette onto the wall's fill and its outline, and sees a wall in
/// them; "go" keeps both for the maze.
class SelectColorPage : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

    /// The palette, in the order in which it is laid out.
    static const std::vector<Color>& palette();

private:
    void create() override;
    bool onSwatchTouch(const Touch& touch, int index, const Ref<>& swatch);
    void leave(bool keep);

    Color fill_, outline_;
    Ref<Shape> fillSwatch_, outlineSwatch_, sample_;
    Ref<Shape> dragged_;
    std::vector<Vec2> places_;
    bool leaving_ = false;
};

/// The wall board: the child draws the maze's walls with a finger from dot to dot, drags the figure and the home to
/// their places and saves the maze, which the maze game then plays.
class MazeDrawBoard : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

    PhysicsSettings physicsSettings() const override { return {.gravity = {}}; }
    /// The buttons keep to the screen's corners; the board stays where it was drawn.
    void onDeviceSizeChange() override { placeButtons(); }

private:
    void create() override;
    void placeButtons();
    Ref<> addPicture(const std::optional<struct MazePictureSource>& source);
    void makeDraggable(const Ref<>& picture);
    bool onBoardTouch(const Touch& touch);
    void eraseLast();
    void goBack();
    void save();
    void failedToSave();
    /// Keeps the saved maze as the one being made, and returns to the creations.
    void saved(const MazeRecord& completed);

    MazeRecord record_;
    MazeLattice lattice_;
    MazeCorners corners_;
    WallDrawer drawer_;
    Ref<Group> maze_, underLayer_;
    Ref<> player_, home_;
    Ref<> backButton_, eraseButton_, goButton_;
    std::vector<DrawnWall> lines_;
    std::vector<Ref<>> tempLines_;
    std::optional<MazeStroke> stroke_;
    bool leaving_ = false;
};

}  // namespace plimble
