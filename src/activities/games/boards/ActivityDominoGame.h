#pragma once

#include "activities/games/boards/DominoSnake.h"
#include "play/boards/DragBoard.h"

namespace plimble {

/// A snake of dominoes, each with a number or a letter and a picture, to be laid so that equal halves meet.
class ActivityDominoGame final : public DragBoard {
public:
    explicit ActivityDominoGame(ActivityHost& host);

    void start() override;

private:
    void buildBoard() override;
    void onBoardDone() override;

    void addTrayPanel();
    Ref<DragPiece> addLooseTile(int index, const Ref<>& sink);
    void dressAsTile(const Ref<Group>& tile, int index);
    SeqMode mode() const;

    DominoSnake snake_;
    int colorOffset_;
};

}  // namespace plimble
