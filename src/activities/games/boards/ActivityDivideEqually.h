#pragma once

#include "activities/games/boards/Sharing.h"
#include "play/boards/DragBoard.h"

namespace plimble {

/// A machine throws out sweets, which the child shares equally among some plates. The mascot then eats them all.
class ActivityDivideEqually final : public DragBoard {
public:
    explicit ActivityDivideEqually(ActivityHost& host)
        : DragBoard(host, {.heldScale = 1.2, .catchableOnItsWayBack = false, .sparklesWhenPlaced = false}) {}

    void start() override;
    void soundQuestion(std::optional<int> count = {}) override;
    /// The machine, while it waits to be tapped; then a sweet.
    Ref<> getSampleObj() override;

private:
    struct Plate {
        Ref<> view;
        std::size_t currEmptyLocIndex = 0;
    };

    void buildBoard() override;
    void onBoardDone() override;

    void runMachine();
    void throwCandies();
    void throwCandy(const Ref<DragPiece>& candy, Vec2 restPoint, Millis delay);
    void layPlates();
    void growPlate(const Ref<>& plate, Millis delay);
    void showQuestion();
    std::optional<Sink> reservePlace(Vec2 dropPoint);

    Ref<> machine_;
    bool isReady_ = false;  ///< A tap would start the machine.
    Sharing sharing_;
    std::vector<Plate> plates_;
    std::vector<Vec2> locs_;  ///< The places on any plate, from its centre.
};

}  // namespace plimble
