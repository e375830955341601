#pragma once

#include "activities/learn/boards/MatrixQuestion.h"
#include "play/boards/DragBoard.h"

namespace plimble {

/// A grid with pictures along its top and its left side, to be filled with the cards that combine them.
class ActivityMatrixMatch final : public DragBoard {
public:
    explicit ActivityMatrixMatch(ActivityHost& host) : DragBoard(host, {.catchableOnItsWayBack = false}) {}

    void start() override;

private:
    void buildBoard() override;
    void onBoardDone() override;

    TraySlots layOut();
    void addGrid();
    void dressAsCard(const Ref<Group>& card, MatrixCell cell);
    Ref<> addPicture(const Ref<Group>& parent, const MatrixPicture& picture);
    /// Row and column -1 are the headers'.
    Vec2 positionOf(MatrixCell cell) const;

    MatrixQuestion matrix_;
    Vec2 origin_;  ///< Where the two lines of headers cross.
};

}  // namespace plimble
