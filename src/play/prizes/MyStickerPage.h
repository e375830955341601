#pragma once

#include <optional>
#include <vector>

#include "play/prizes/PrizeShow.h"
#include "play/prizes/Sticker.h"

namespace plimble {

struct StickerPageOptions {
    int cols = 6;
    int rows = 6;
    /// With a reward game, the cells only frame the screen. Without one they fill the page, and can be emptied.
    std::optional<LevelEndActivity> fromActivityId;
    Callback onDone;  ///< The prize has been given.
};

/// A single page of stickers, one to a cell, that any scene can lay over itself. Its parent must lie at the origin.
class MyStickerPage : public Group {
public:
    MyStickerPage() = default;
    MyStickerPage(Group& parent, StickerPageOptions options);

private:
    struct Cell {
        Ref<Group> view;
        Vec2 inwards;  ///< The way that its sticker jumps.
    };

    void addCells(const Bounds& area);
    Ref<Sticker> addSticker(std::size_t cell, const WinItem& item);
    void addEraseButton(const Ref<Sticker>& sticker, const WinItem& item);
    void givePrize(const PrizeItem& prize);
    void dismiss();

    StickerPageOptions options_;
    Ref<Group> stickersView_;
    Ref<PrizeShow> show_;
    Size cellSize_;
    std::vector<Cell> cells_;
    std::vector<Ref<Sticker>> stickers_;  ///< Of the first so many cells.
    Task wiggling_;
};

}  // namespace plimble
