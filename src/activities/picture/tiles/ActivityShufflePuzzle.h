#pragma once

#include <vector>

#include "activities/picture/LevelPicture.h"
#include "activities/picture/PictureActivity.h"
#include "activities/picture/tiles/TileGrid.h"

namespace plimble {

/// Sliding tiles: the picture is mixed before the child's eyes, and a swipe swaps a tile with its neighbour.
class ActivityShufflePuzzle : public LevelActivity<LevelPicture, PictureActivity> {
public:
    using LevelActivity::LevelActivity;

private:
    bool build(const LevelPicture& picture) override;
    void begin() override;

    Vec2 positionOf(int cell) const;
    void mix(int swapsLeft);
    bool onTileTouch(int tile, const Touch& touch);
    /// `onDone` does not come when the swap solves the puzzle.
    void slide(TileGrid::Swap swap, Callback onDone);
    void finish();

    TileGrid grid_;
    Size tileSize_;
    Ref<Group> tileLayer_;
    std::vector<Ref<Group>> tiles_;
    Ref<> picture_;
    bool busy_ = false;  ///< From the start of a swipe until its swap is over.
};

}  // namespace plimble
