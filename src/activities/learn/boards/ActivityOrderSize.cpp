/*
 * Shows one picture in five sizes along the bottom of the screen and five boards above, shrinking
 * from left to right. A rank from 1, the largest, ties it all together: it sets the side of a
 * board and of its piece, and finds the board a piece belongs to. The boards are built first
 * because each piece needs the position and width of its own.
 */
#include "activities/learn/boards/ActivityOrderSize.h"

#include <algorithm>

#include "activities/learn/boards/OrderQuestion.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/language/I10l.h"
#include "app/language/Phrases.h"
#include "engine/Random.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"

namespace plimble {
namespace {

constexpr double kBoardLine = 320;  ///< From the top of the screen.
constexpr double kPieceLine = 140;  ///< From the bottom.
constexpr double kBoardGap = 32;

// In column widths.
constexpr double boardSide(int rank) { return 1.1 - 0.1 * rank; }
// Boards run from 1.0 column at rank 1 down to 0.6 at rank 5, and pieces from 0.95 to 0.55. A
// piece thus fits inside its own board but is larger than the next one: rank 2 is 0.85 wide, and
// board 3 only 0.8.
constexpr double pieceSide(int rank) { return boardSide(rank) - 0.05; }

constexpr Size square(double side) { return {side, side}; }

}  // namespace

double ActivityOrderSize::columnWidth() const { return screen.screenW / kOrderLength; }

// The columns are centred in the full width. With a screenW of 1000 and a screenFullW of 1200, the
// first centre is 200 past sceneX and the last 1000, which leaves 200 on the right.
double ActivityOrderSize::firstColumnX() const {
    return screen.sceneX + (columnWidth() + screen.screenFullW - screen.screenW) / 2;
}

void ActivityOrderSize::buildBoard() {
    const SizeRow row = drawSizeRow(random, host.currLevelIndex());
    ask({.text = fillIn(app.i10l().getString("orderSize"), app.i10l().getString(row.word)),
         .color = random.pick(consts::gameColors),
         .popsIn = false,
         .lines = {"orderThe", row.word, "bySize"}});

    const std::vector<Ref<>> boards = addBoards();
    const int colorBase = random.draw(1, consts::bgColors.size());
    for (int column = 0; const int rank : row.ranks) {
        const auto piece = addPiece().at(firstColumnX() + column++ * columnWidth(), screen.maxContentY - kPieceLine);
        const auto picture = app.assetLoader().NewImageRect(
            piece, row.picture.id, square(pieceSide(rank) * columnWidth()), {.frame = row.picture.frame});
        // Only shapes are tinted; toys and sweets keep the colours of their sheets.
        if (row.type == ContentType::Shape) picture->setColor(consts::getMenuColor(colorBase + rank));

        // The boards are listed by rank, which counts from 1.
        const Ref<>& board = boards[rank - 1];
        piece->belongsTo({board->position()}, std::max(board->width() / 2, consts::snapRange));
        piece->offer();
    }
}

std::vector<Ref<>> ActivityOrderSize::addBoards() {
    // The row, its gaps and all, is centred on the screen, as the pieces below it are.
    double rowWidth = (kOrderLength - 1) * kBoardGap;
    // The sides add up to 4 columns, so with columns of 200 the row is 800 plus 4 gaps of 32, or
    // 928 wide.
    for (int rank = 1; rank <= kOrderLength; ++rank) rowWidth += boardSide(rank) * columnWidth();
    std::vector<Ref<>> boards;
    double left = screen.center.x - rowWidth / 2;
    for (int rank = 1; rank <= kOrderLength; ++rank) {
        const double side = boardSide(rank) * columnWidth();
        const auto board = app.assetLoader().NewImageRect(question, "popup3", square(side));
        boards.push_back(board.at(left + side / 2, screen.sceneY + kBoardLine).with({.id = "sink"}));
        left += side + kBoardGap;
    }
    return boards;
}

void ActivityOrderSize::onBoardDone() {
    constexpr double kOffScreen = 60;
    // Starts 60 outside the left edge and runs the full width plus 120, to end 60 beyond the right
    // one.
    celebrate({.position = Vec2{screen.sceneX - kOffScreen, screen.maxContentFullY - kPieceLine},
               .runOff = {screen.screenFullW + 2 * kOffScreen, 0},
               .runSeq = PlayerSeqName::run});
}

}  // namespace plimble
