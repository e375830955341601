#pragma once

#include "play/boards/DragBoard.h"

namespace plimble {

/// Numbers in bubbles tumble about the screen, and each belongs in its slot of a row.
class ActivityOrderNumbers final : public DragBoard {
public:
    explicit ActivityOrderNumbers(ActivityHost& host) : DragBoard(host, {.placedSound = "treasure"}) {}

    void start() override;

private:
    void buildBoard() override;
    void onBoardDone() override;

    void addLooseNumber(int number, Vec2 start, Vec2 slot);
    Body dressAsBubble(const Ref<Group>& bubble, int number, int frame);
    void keepOnScreen(const Ref<>& bubble);

    int colorBase_ = 1;
};

}  // namespace plimble
