/*
 * Lays out a grid with picture headers and deals cards from a tray, each belonging to the cell
 * where its row and column meet. `layOut` has to run before anything is placed, because it sets
 * `origin_`, from which `positionOf` measures. Cells count from 0, and the headers stand at row or
 * column -1.
 */
#include "activities/learn/boards/ActivityMatrixMatch.h"

#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "engine/physics/Physics.h"
#include "media/assets/AssetLoader.h"
#include "play/host/ActivityHost.h"

namespace plimble {
namespace {

constexpr Size kCard{MatrixQuestion::kCardSide, MatrixQuestion::kCardSide};
constexpr double kReach = 0.45 * MatrixQuestion::kCardSide;
constexpr double kStep = 170;
constexpr double kTrayGap = 0.4;  ///< In steps.

}  // namespace

void ActivityMatrixMatch::start() {
    app.physics().pause();
    popQuestion();
}

void ActivityMatrixMatch::buildBoard() {
    matrix_ = drawMatrixQuestion(random, host.currLevelIndex());
    const TraySlots tray = layOut();
    addGrid();
    // One card is given from the start. It is a plain group, not a piece from `addPiece`, and
    // comes after the grid so that it lies over its sink.
    dressAsCard(question->add().at(positionOf({})), {});

    std::vector<Ref<DragPiece>> queue;
    for (const MatrixCell cell : matrix_.queue) {
        const auto card = queue.emplace_back(addPiece());
        dressAsCard(card, cell);
        card->belongsTo({positionOf(cell)}, kReach);
    }
    dealFromTray(queue, tray);
}

/// Centres the headers, the grid and the tray together. The gap before the tray is left out where it would not fit.
DragBoard::TraySlots ActivityMatrixMatch::layOut() {
    const Vec2 grid{matrix_.columns.size(), matrix_.rows.size()};
    // The 2 stands for the row headers and the tray. Three columns need 5.4 steps, or 918, with
    // the gap, and 850 without it.
    const bool hasRoomForGap = (grid.x + 2 + kTrayGap) * kStep <= screen.screenW;
    const double trayColumn = grid.x + 1 + (hasRoomForGap ? kTrayGap : 0);
    // The origin is the middle of the empty corner between the headers. On a screen 1000 wide,
    // three columns and the gap put the tray 748 to its right, so the origin lies at 126 and the
    // tray at 874, equally far from the edges.
    origin_ = Vec2{screen.sceneX, screen.sceneY} +
              (Vec2{screen.screenW, screen.screenH} - Vec2{trayColumn, grid.y} * kStep) / 2;

    // Three slots stand one step apart. With three rows they are 0.5, 1.5 and 2.5 steps below the
    // origin.
    const Vec2 middle = origin_ + Vec2{trayColumn, grid.y / 2} * kStep;
    return {middle - Vec2{0, kStep}, middle, middle + Vec2{0, kStep}};
}

void ActivityMatrixMatch::addGrid() {
    for (int column = 0; const MatrixPicture& header : matrix_.columns) {
        addPicture(question, header).at(positionOf({-1, column++})).with({.id = "columnHeader"});
    }
    for (int row = 0; row < std::ssize(matrix_.rows); ++row) {
        addPicture(question, matrix_.rows[row]).at(positionOf({row, -1})).with({.id = "rowHeader"});
        for (int column = 0; column < std::ssize(matrix_.columns); ++column) {
            const auto sink = app.assetLoader().NewImageRect(question, "card", kCard).at(positionOf({row, column}));
            sink.with({.alpha = 0.45, .id = "sink"});
        }
    }
}

void ActivityMatrixMatch::dressAsCard(const Ref<Group>& card, MatrixCell cell) {
    // The blank card goes in first, so that the pictures lie on top of it.
    app.assetLoader().NewImageRect(card, "card", kCard);
    for (const MatrixPicture& picture : matrix_.cardOf(cell)) addPicture(card, picture).at(picture.offset);
}

Ref<> ActivityMatrixMatch::addPicture(const Ref<Group>& parent, const MatrixPicture& picture) {
    const auto image =
        app.assetLoader().NewImage(parent, picture.sheet, {.frame = picture.frame, .scale = picture.scale});
    // Colour ids count from 1. A picture without one keeps its own colours.
    if (picture.colorId) image->setColor(consts::activityColor[*picture.colorId - 1]);
    return image;
}

Vec2 ActivityMatrixMatch::positionOf(MatrixCell cell) const {
    // Adding 1 leaves room for the headers: row 0, column 2 lies 510 right of the origin and 170
    // below it, and a header at -1 falls on the origin's own line.
    return origin_ + Vec2{cell.column + 1, cell.row + 1} * kStep;
}

void ActivityMatrixMatch::onBoardDone() { celebrate({.runOff = {screen.screenFullW, -screen.screenFullH}}); }

}  // namespace plimble
