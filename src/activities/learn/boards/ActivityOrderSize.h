#pragma once

#include "play/boards/DragBoard.h"

namespace plimble {

/// One picture in five sizes, to be pinned on five boards from the largest to the smallest.
class ActivityOrderSize final : public DragBoard {
public:
    explicit ActivityOrderSize(ActivityHost& host)
        : DragBoard(host, {.returnTime = 300ms, .placedSound = "treasure"}) {}

private:
    void buildBoard() override;
    void onBoardDone() override;

    /// From the largest.
    std::vector<Ref<>> addBoards();
    double columnWidth() const;
    double firstColumnX() const;
};

}  // namespace plimble
