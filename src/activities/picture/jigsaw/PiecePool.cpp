/*
 * Queues the pieces, shuffles them a little and hands them out through three fixed slots. Pieces
 * are added before the offering starts, as only those take part in the shuffle. Each snap refills
 * the slot it came from, until the queue is dry and the listener hears that nothing is left on
 * offer. Meanwhile the panel follows the screen's edge.
 */
#include "activities/picture/jigsaw/PiecePool.h"

#include <algorithm>
#include <array>

#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "media/assets/AssetLoader.h"
#include "play/standalone/ActivityScene.h"

namespace plimble {
namespace {

constexpr std::array kSlotYs{180.0, 380.0, 580.0};
constexpr int kPanelTiles = 3;
constexpr double kPanelOverhang = 10;  ///< Beyond the left edge of the screen.
constexpr double kNotchShare = 0.3;    ///< Of a notch's width, by which the slots make way for it.

}  // namespace

PiecePool::PiecePool(Group& parent, const ActivityScene& scene, Listener listener)
    : Group(parent), scene_(&scene), listener_(std::move(listener)), panel_(add().with({.id = "partsPanel"})) {
    for (int i = 0; i < kPanelTiles; ++i) {
        const auto tile = scene.app().assetLoader().NewImage(panel_, "partsPanel");
        tile.at(0, i * tile->height())->setAnchor(anchor::kTopLeft);
    }
    keepToEdge();
    keepingToEdge_ = engine().resized.connect(*this, [this] { keepToEdge(); });
}

void PiecePool::keepToEdge() {
    const AppState& screen = scene_->app().state();
    // With a scene origin of -100 and a sceneX of 0, the notch is 100 wide and the slots move 30
    // to the right. This comes before the panel is placed, because toLocal() depends on where the
    // group stands.
    setX(screen.sceneOriginX + consts::partsPoolWidth / 2 + kNotchShare * (screen.sceneX - screen.sceneOriginX));
    panel_->setPosition(toLocal({screen.sceneOriginX - kPanelOverhang, screen.sceneOriginY}));
    panel_->setYScale(std::max(1.0, screen.screenFullH / panel_->height()));
}

void PiecePool::addPiece(const Ref<Image>& picture, PieceTarget target) {
    queue_.push_back(add<PuzzlePiece>(picture, std::move(target)));
}

void PiecePool::startOffering() {
    shuffle();
    for (const double y : kSlotYs) offerNext(y);
}

/// Only lightly: most pieces still come soon after a neighbour that is already in place.
void PiecePool::shuffle() {
    Random& random = scene_->app().random();
    const int count = static_cast<int>(queue_.size());
    for (int i = 0; i < count / 2; ++i) {
        // With the piece taken out, the queue holds count - 1, so the highest position drawn for
        // its return is the queue's end.
        const auto from = queue_.begin() + random.draw(0, count - 1);
        const Ref<PuzzlePiece> piece = *from;
        queue_.erase(from);
        queue_.insert(queue_.begin() + random.draw(0, count - 1), piece);
    }
}

void PiecePool::offerNext(double slotY) {
    if (queue_.empty()) return;
    PuzzlePiece* piece = queue_.front().get();
    queue_.pop_front();
    ++onOffer_;
    // The refill comes before the test for zero. With four pieces, the first snap takes the count
    // from 3 to 2 and back to 3, and only the fourth snap leaves it at 0.
    piece->offer(*scene_, {0, slotY}, [this, piece, slotY] {
        --onOffer_;
        listener_.onSnapped(piece);
        offerNext(slotY);
        if (onOffer_ == 0) listener_.onEmpty();
    });
}

void PiecePool::slideAway(Millis time) {
    // A resize during the slide would otherwise put the pool back at the edge.
    keepingToEdge_.cancel();
    tween({.dx = -panel_->width(), .time = time, .thenRemove = true});
}

}  // namespace plimble
