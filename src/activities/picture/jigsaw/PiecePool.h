#pragma once

#include <deque>
#include <functional>

#include "activities/picture/jigsaw/PuzzlePiece.h"

namespace plimble {

/// The panel at the left of a jigsaw, which offers the pieces three at a time. It keeps to the edge of the screen.
class PiecePool : public Group {
public:
    struct Listener {
        std::function<void(const Ref<PuzzlePiece>&)> onSnapped;  ///< The listener takes the piece over.
        Callback onEmpty;                                        ///< After the last piece has snapped.
    };

    PiecePool() = default;
    PiecePool(Group& parent, const ActivityScene& scene, Listener listener);

    void addPiece(const Ref<Image>& picture, PieceTarget target);
    /// Shuffles the pieces and fills the slots.
    void startOffering();
    void slideAway(Millis time);

private:
    void keepToEdge();
    void shuffle();
    void offerNext(double slotY);

    const ActivityScene* scene_ = nullptr;
    Listener listener_;
    Ref<Group> panel_;
    std::deque<Ref<PuzzlePiece>> queue_;
    int onOffer_ = 0;
    Task keepingToEdge_;
};

}  // namespace plimble
