/*
 * Builds a board of pieces, deals them from a queue into tray slots and notices when all of them
 * are placed. Each piece's `placed` signal drives both the check for a finished board and the next
 * deal into the slot it left.
 */
#include "play/boards/DragBoard.h"

#include <algorithm>
#include <iterator>

#include "engine/Random.h"
#include "media/Music.h"
#include "play/host/ActivityHost.h"

namespace plimble {

// The lists are emptied before `buildBoard` fills them through `addPiece`, or pieces of the last
// board would count towards this one.
void DragBoard::popQuestion() {
    clearQuestion();
    pieces_.clear();
    queue_.clear();
    buildBoard();
    isBusy_ = false;
}

// Null when every piece is held, moving, placed or not yet offered.
Ref<> DragBoard::getSampleObj() {
    std::vector<Ref<DragPiece>> resting;
    std::ranges::copy_if(pieces_, std::back_inserter(resting), &DragPiece::isResting);
    return resting.empty() ? nullptr : random.pick(resting);
}

Ref<DragPiece> DragBoard::addPiece() {
    const auto piece = pieces_.emplace_back(question->add<DragPiece>(style_));
    piece->pickedUp.connect(*question, [this] { host.resetWakeCheck(); });
    piece->placed.connect(*question, [this] {
        if (std::ranges::all_of(pieces_, &DragPiece::isPlaced)) onBoardDone();
    });
    return piece;
}

void DragBoard::dealFromTray(const std::vector<Ref<DragPiece>>& queue, const TraySlots& slots) {
    queue_.assign(queue.begin(), queue.end());
    for (const auto& piece : queue_) piece->setAlpha(0);
    for (const Vec2 slot : slots) deal(slot);
}

// With five pieces and three slots, the fourth goes to whichever slot is freed first. An empty
// queue leaves the slot empty.
void DragBoard::deal(Vec2 slot) {
    if (queue_.empty()) return;
    const auto piece = queue_.front().at(slot);
    queue_.pop_front();
    piece->toFront();
    // Offered only once it is fully visible, so it cannot be picked up while it fades in.
    piece->tween({.alpha = 1, .onComplete = [piece] { piece->offer(); }});
    piece->placed.connect(*question, [this, slot] { deal(slot); });
}

void DragBoard::celebrate(const AvatarEffectParams& mascot, Millis delay) {
    // Set at once and not after the delay, so that `canReset` already refuses while the cheer is
    // pending.
    isBusy_ = true;
    question->after(delay, [this, mascot] {
        app.music().playEventSound("cheer");
        host.showCompleteEffect(mascot);
    });
}

}  // namespace plimble
