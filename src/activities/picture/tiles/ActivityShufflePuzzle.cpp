/*
 * Cuts the picture into tiles, mixes them by a chain of swaps and lets swipes swap neighbours
 * until all are home. The grid knows the order, while `tiles_` is indexed by tile number, so a
 * cell must first be turned into its tile. Mixing and swiping both go through slide(), which
 * changes the grid at once, animates afterwards and leads to finish() when the grid is solved.
 */
#include "activities/picture/tiles/ActivityShufflePuzzle.h"

#include "app/AppState.h"
#include "app/profiles/Character.h"
#include "media/Music.h"
#include "media/assets/Cutters.h"

namespace plimble {
namespace {

constexpr Millis kSwapTime = 300ms;

}  // namespace

bool ActivityShufflePuzzle::build(const LevelPicture& picture) {
    addTableTop();
    tileLayer_ = addLayer("parts");
    const SwipeParts cut =
        loadImageSwipeParts(app(), tileLayer_, app().character().drawDiffId(), picture.id, picture.options);
    addMount(cut.pictureSize);
    grid_ = {cut.cols, cut.rows};
    tileSize_ = cut.tileSize;
    tiles_ = cut.tiles;
    // All tiles are still at home, so a tile's number is also its cell. The handler keeps the
    // number, which stays right wherever the tile moves.
    for (int tile = 0; tile < grid_.count(); ++tile) {
        tiles_[tile].at(positionOf(tile))->onTouch([this, tile](const Touch& touch) {
            return onTileTouch(tile, touch);
        });
    }
    // Unseen until finish() fades it in over the tiles.
    picture_ = picture.draw(app(), view()).with({.size = cut.pictureSize, .alpha = 0});
    return true;
}

void ActivityShufflePuzzle::begin() {
    playLevelVoice();
    // A grid of 3 by 2 gets five swaps.
    mix(grid_.count() - 1);
}

Vec2 ActivityShufflePuzzle::positionOf(int cell) const {
    const Vec2 offset = grid_.offsetOf(cell);
    // In three columns of tiles 200 wide, the first column lies 200 left of the centre.
    return app().state().center + Vec2{offset.x * tileSize_.width, offset.y * tileSize_.height};
}

void ActivityShufflePuzzle::mix(int swapsLeft) {
    // The next swap is drawn only when the last one has ended, from the order the grid has by
    // then.
    if (swapsLeft > 0) slide(grid_.drawMixingSwap(app().random()), [this, swapsLeft] { mix(swapsLeft - 1); });
}

bool ActivityShufflePuzzle::onTileTouch(int tile, const Touch& touch) {
    // An ending swipe is handled even if the scene has stopped taking touches, or `busy_` would
    // stay set.
    if (touch.over() && tiles_[tile]->holds(touch)) {
        const auto swap = grid_.swipe(tile, touch.travel());
        busy_ = swap.has_value();
        if (swap) slide(*swap, [this] { busy_ = false; });
        return true;
    }
    if (!takesTouches()) return false;
    // The exchange tests and sets the flag in one step, so a second finger can't start a swipe
    // while another is under way.
    if (touch.began() && !std::exchange(busy_, true)) tiles_[tile]->capture(touch);
    return true;
}

void ActivityShufflePuzzle::slide(TileGrid::Swap swap, Callback onDone) {
    // Both tiles are looked up before the swap is applied; afterwards each cell would give the
    // other tile.
    const Ref<> moved = tiles_[grid_.tileAt(swap.from)];
    const Ref<> displaced = tiles_[grid_.tileAt(swap.to)];
    grid_.apply(swap);
    moved->toFront();
    app().music().playEventSound("draw");

    tween(moved, {.position = positionOf(swap.to), .time = kSwapTime});
    tween(displaced, {.position = positionOf(swap.from), .time = kSwapTime});
    // A swipe can overtake the mixing, so two swaps may be under way; the layer's timers end when either solves it.
    tileLayer_->after(kSwapTime, [this, onDone = std::move(onDone)] { grid_.solved() ? finish() : onDone(); });
}

void ActivityShufflePuzzle::finish() {
    tileLayer_->cancelAll();
    for (const auto& tile : tiles_) tile->onTouch(nullptr);
    backControl()->setVisible(false);
    // The tiles go only once the picture fully covers them, so no gap shows.
    sequence().tween(picture_, {.alpha = 1}).call([this] {
        tileLayer_->remove();
        endLevel(picture_);
    });
}

}  // namespace plimble
