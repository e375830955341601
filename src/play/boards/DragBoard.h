#pragma once

#include <array>
#include <deque>
#include <vector>

#include "play/boards/DragPiece.h"
#include "play/host/HostedActivity.h"
#include "play/mascot/AvatarEffect.h"

namespace plimble {

/// An activity whose question is a whole board of pieces to drag to their places. A board says what the pieces look
/// like and where they go; dealing them, counting them and the celebration are here. No move is a wrong answer.
class DragBoard : public HostedActivity {
public:
    void popQuestion() final;
    bool canReset() const override { return !isBusy_; }
    Ref<> getSampleObj() override;

protected:
    using TraySlots = std::array<Vec2, 3>;

    DragBoard(ActivityHost& host, const DragStyle& style) : HostedActivity(host), style_(style) {}

    /// Draws a board and builds it in `question`.
    virtual void buildBoard() = 0;
    /// The last piece is in its place.
    virtual void onBoardDone() = 0;

    /// An empty piece in `question`. The board is done when all that were added are placed.
    Ref<DragPiece> addPiece();
    /// Hides the pieces, and offers them in this order at the slots: each placed one makes room for the next.
    void dealFromTray(const std::vector<Ref<DragPiece>>& queue, const TraySlots& slots);
    /// Cheers, and has the host end the set. The board cannot be left from now until the next one is built.
    void celebrate(const AvatarEffectParams& mascot, Millis delay = {});

private:
    void deal(Vec2 slot);

    DragStyle style_;
    std::vector<Ref<DragPiece>> pieces_;
    std::deque<Ref<DragPiece>> queue_;
    bool isBusy_ = false;
};

}  // namespace plimble
