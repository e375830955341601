/*
 * Lays out a winding row of masks and lets the child fill it with domino tiles. An index means the
 * same thing throughout: tile `i` of `snake_` belongs at `kPlaces[i]` and on `sinks[i]`.
 * `buildBoard` puts the first tile of the dealing order in its place and sends the others to the
 * tray in that order.
 */
#include "activities/games/boards/ActivityDominoGame.h"

#include <algorithm>

#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "engine/Random.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"
#include "toolkit/ItemBatch.h"
#include "toolkit/Numerals.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kTileScale = 0.75;
constexpr Size kPictureSize{84, 84};
constexpr double kLeastReach = 40;
constexpr Vec2 kFirstPlace{200, 240};
constexpr double kStep = 192;

/// The half of a tile that shows its value, before the tile is turned.
enum class Side { Left = -1, Right = 1 };

struct Place {
    Vec2 steps;  ///< From the first place.
    Side value;
    double rotation = 0;
};

using enum Side;
// In snake order: right along the top, down, back to the left, down and right again. The sides
// alternate so that the shared halves touch. Tiles 5 and 6 have the same value, and as 6 lies to
// the left of 5, its value is on the right and that of 5 on the left.
constexpr std::array<Place, DominoSnake::kLength> kPlaces{{
    {{0, 0}, Left},
    {{1, 0}, Right},
    {{2, 0}, Left},
    {{3, 0}, Right},
    {{3.25, 0.75}, Left, 90},
    {{2.5, 1}, Left},
    {{1.5, 1}, Right},
    {{0.5, 1}, Left},
    {{-0.25, 1.25}, Right, -90},
    {{0, 2}, Right},
    {{1, 2}, Left},
    {{2, 2}, Right},
    {{3, 2}, Left},
}};

Ref<> putInPlace(const Ref<>& object, const Place& place) {
    // For example, steps of {3.25, 0.75} lead to x = 200 + 624 = 824 and y = 240 + 144 = 384.
    return object.at(kFirstPlace + place.steps * kStep).with({.scale = kTileScale, .rotation = place.rotation});
}

}  // namespace

// The colour offset is drawn once here, so a value keeps its colour from board to board.
ActivityDominoGame::ActivityDominoGame(ActivityHost& host)
    : DragBoard(host, {.scale = kTileScale, .centersOnFinger = true, .placedSound = "treasure"}),
      colorOffset_(random.draw(1, consts::gameColors.size())) {}

void ActivityDominoGame::start() {
    addTrayPanel();
    popQuestion();
}

void ActivityDominoGame::addTrayPanel() {
    for (double left = screen.sceneOriginX; left < screen.maxContentFullX;) {
        const auto panel = app.assetLoader().NewImage(layer, "partsPanel").with({.rotation = 90});
        // Without a panel there is no width to move `left` on by, so the row ends.
        if (!panel) return;
        panel.at(left + panel->width() / 2, screen.sceneY + 8);
        left += panel->width();
    }
}

void ActivityDominoGame::buildBoard() {
    snake_ = drawDominoSnake(random, host.level());
    std::vector<Ref<>> sinks;
    for (const Place& place : kPlaces) {
        sinks.push_back(putInPlace(app.assetLoader().NewImage(question, "dominoMask"), place).with({.id = "sink"}));
    }

    const int given = snake_.dealingOrder.front();
    const auto givenTile = question->add();
    dressAsTile(givenTile, given);
    putInPlace(givenTile, kPlaces[given]);

    std::vector<Ref<DragPiece>> queue;
    for (const int index : snake_.dealingOrder) {
        if (index != given) queue.push_back(addLooseTile(index, sinks[index]));
    }
    const double trayY = screen.sceneY + givenTile->height() / 2;
    dealFromTray(queue, {{{200, trayY}, {440, trayY}, {680, trayY}}});
}

Ref<DragPiece> ActivityDominoGame::addLooseTile(int index, const Ref<>& sink) {
    const auto tile = addPiece();
    dressAsTile(tile, index);
    // The reach is a third of the mask's scaled width, but at least 40: a width of 192 gives 48,
    // while 150 would give 37.5 and is raised to 40.
    tile->belongsTo({sink->position(), sink->rotation()}, std::max(kTileScale * sink->width() / 3, kLeastReach));
    // The value is copied, as `snake_` is replaced with each new board.
    tile->pickedUp.connect(*question, [this, value = snake_.tiles[index].value] {
        question->after(100ms, [this, value] { utils::num2voice(app, value, mode()); });
    });
    return tile;
}

void ActivityDominoGame::dressAsTile(const Ref<Group>& tile, int index) {
    const auto [value, picture] = snake_.tiles[index];
    const double halfWidth = app.assetLoader().NewImage(tile, "domino")->width() / 2;
    // The middle of one half: with a `halfWidth` of 120 and the side `Left`, the value stands at
    // -60 and the picture, at the negated place, at 60.
    const Vec2 valuePlace{static_cast<int>(kPlaces[index].value) * halfWidth / 2, 0};
    ui::newText(app, tile, utils::num2Text(value, mode()),
                {.size = consts::headerFontSize + 8,
                 .color = gameColorOf(colorOffset_ + value),
                 .maxWidth = 0.85 * halfWidth,
                 .font = app.consts().gameFontName})
        .at(valuePlace);

    const auto [sheet, frame] = utils::index2Image(picture);
    app.assetLoader().NewImageRect(tile, sheet, kPictureSize, {.frame = frame}).at(-valuePlace);
}

SeqMode ActivityDominoGame::mode() const { return host.level().id == "ABC" ? SeqMode::EnABC : SeqMode::Numbers; }

void ActivityDominoGame::onBoardDone() { celebrate({.runOff = {960, -800}}); }

}  // namespace plimble
