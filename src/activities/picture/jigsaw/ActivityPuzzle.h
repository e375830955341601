#pragma once

#include "activities/picture/PictureActivity.h"
#include "activities/picture/jigsaw/PiecePool.h"

namespace plimble {

struct PuzzleLevel;

/// The jigsaw: pieces are dragged from the pool to the board. They are cut from the level's picture, or are the things
/// of a scene, or the parts of one figure; see `PuzzleLevel`.
class ActivityPuzzle : public PictureActivity {
public:
    using PictureActivity::PictureActivity;

private:
    bool build() override;
    void begin() override;

    bool layOutCutPicture();
    bool layOutParts(const PuzzleLevel& level);
    bool layOutNamedParts(const PuzzleLevel& level);
    void showGuide(const Ref<>& picture);

    void place(const Ref<PuzzlePiece>& piece);
    void finish();

    Ref<Group> board_;
    Ref<PiecePool> pool_;
    Ref<> picture_;  ///< The finished one. A scene of separate things has none.
};

}  // namespace plimble
