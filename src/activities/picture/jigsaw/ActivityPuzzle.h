#pragma once

#include "activities/picture/LevelPicture.h"
#include "activities/picture/PictureActivity.h"
#include "activities/picture/jigsaw/PiecePool.h"
#include "activities/picture/jigsaw/PuzzleLevel.h"

namespace plimble {

/// A jigsaw's level: the things of a scene or the parts of one figure, as the pack lists them, or else a picture to
/// be cut.
struct JigsawLevel {
    std::optional<PuzzleLevel> parts;
    std::optional<LevelPicture> picture;  ///< When there are no parts.

    static std::optional<JigsawLevel> current(App& app);
};

/// The jigsaw: pieces are dragged from the pool to the board. They are cut from the level's picture, or are the things
/// of a scene, or the parts of one figure; see `PuzzleLevel`.
class ActivityPuzzle : public LevelActivity<JigsawLevel, PictureActivity> {
public:
    using LevelActivity::LevelActivity;

private:
    bool build(const JigsawLevel& level) override;
    void begin() override;

    bool layOutCutPicture(const LevelPicture& picture);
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
