/*
 * Plays a memory game in which tapped tiles turn over and equal pairs are taken away. A tap leads
 * to `onTileTapped`, and the end of the turn to `onTileTurned`, which keeps the first open tile in
 * `first_` and compares the second with it. `openCount_` counts tiles from the start of their
 * opening until they are face down or gone, and blocks a third. `isBeingFlipped` locks single
 * tiles, including both of a pair that is being settled.
 */
#include "activities/games/memory/MemoryGame.h"

#include <algorithm>
#include <iterator>

#include "activities/games/Symbols.h"
#include "app/AppState.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/ParticleEffect.h"
#include "play/host/ActivityHost.h"

namespace plimble {
namespace {

/// For which an unequal pair is shown.
constexpr Millis kLookTime = 1s;

}  // namespace

void ActivityMemoryGame::start() {
    app.physics().pause();
    popQuestion();
}

void ActivityMemoryGame::popQuestion() {
    clearQuestion();
    tiles_.clear();
    first_ = {};
    openCount_ = 0;
    isBusy = false;

    const Symbols symbols = Symbols::of(host.level(), random.draw(1, 4));
    const auto [grid, faces] = drawMemoryBoard(random, host.currLevelIndex(), host.level());
    for (const Face face : faces) {
        // The size before the tile is added is its index in the grid.
        const Vec2 place = screen.center + grid.placeOf(static_cast<int>(tiles_.size()));
        const auto tile = question->add<MemoryTile>(face, symbols, grid.tileScale).at(place);
        tile->whenTapped([this, tile] { onTileTapped(tile); });
        tiles_.push_back(tile);
    }
}

Ref<> ActivityMemoryGame::getSampleObj() {
    std::vector<Ref<>> still;
    // Leaves out tiles that are turning or locked in a pair. If none remains, the result is null.
    std::ranges::copy_if(tiles_, std::back_inserter(still), [](const auto& tile) { return !tile->isBeingFlipped; });
    return still.empty() ? nullptr : random.pick(still);
}

void ActivityMemoryGame::onTileTapped(const Ref<MemoryTile>& tile) {
    host.resetWakeCheck();
    // With two tiles open, even the first cannot be turned back, so the pair stays as it is until
    // it is settled.
    if (tile->isBeingFlipped || openCount_ >= 2) return;
    // A tile that is face up is being closed by this tap. It was counted when it opened, and
    // `onFaceDown` takes it off again.
    if (!tile->faceUp()) ++openCount_;
    tile->isBeingFlipped = true;
    tile->turn().call([this, tile] { onTileTurned(tile); });
}

void ActivityMemoryGame::onTileTurned(const Ref<MemoryTile>& tile) {
    if (!first_) {
        first_ = tile;
        tile->isBeingFlipped = false;
        return;
    }
    // Emptied in all cases, so that the next tile to turn starts a new pair.
    const Ref<MemoryTile> first = std::exchange(first_, {});
    // The same tile twice means that the child has closed it again, and there is nothing to
    // compare.
    if (tile == first) return onFaceDown(tile);
    // The second tile is still locked from its tap. The first was released when it had turned, so
    // it is locked again here.
    first->isBeingFlipped = true;
    first->face() == tile->face() ? takeAway({first, tile}) : turnBack({first, tile});
}

void ActivityMemoryGame::takeAway(const Pair& pair) {
    app.music().playEventSound("treasure");
    for (const auto& tile : pair) {
        app.particleEffect().addPartPlacementEffect(tile);
        tile->tween({.alpha = 0, .thenRemove = true});
        // The tiles leave the list at once, so `getSampleObj` cannot pick them while they fade.
        std::erase(tiles_, tile);
    }
    question->after(kDefaultTweenTime, [this] {
        // Counted off after the fade, which keeps other tiles closed until then.
        openCount_ -= 2;
        if (tiles_.empty()) endBoard();
    });
}

void ActivityMemoryGame::turnBack(const Pair& pair) {
    // Busy through the look and the first half of the turn. After that `openCount_` still holds
    // back taps until a tile reports that it is face down.
    isBusy = true;
    question->sequence()
        .wait(kLookTime)
        .call([this, pair] {
            for (const auto& tile : pair) tile->turn().call([this, tile] { onFaceDown(tile); });
        })
        .wait(MemoryTile::kTurnTime / 2)
        .call([this] { isBusy = false; });
}

void ActivityMemoryGame::onFaceDown(const Ref<MemoryTile>& tile) {
    tile->isBeingFlipped = false;
    --openCount_;
}

}  // namespace plimble
