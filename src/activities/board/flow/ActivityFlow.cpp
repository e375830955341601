/*
 * Runs a level in which figures on a grid are joined by dragging, and keeps the picture in step
 * with the rules, which the board object holds. A finger's moves and a hint's timed steps both end
 * in step(), which lets the board enter a cell, redraws the lines and looks for a completed one.
 * The two never draw at once: a hint ends the drag before it begins, and no drag starts until it
 * is over. Once the last path is joined and the grid is full, a delayed closing scene leads to the
 * end of the level.
 */
#include "activities/board/flow/ActivityFlow.h"

#include <algorithm>
#include <numeric>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "engine/Random.h"
#include "engine/display/Shapes.h"
#include "engine/text/Text.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kGridOffset = 12;
constexpr double kBoardSide = 742 - kGridOffset;
constexpr double kBarWidth = 4, kOutlineWidth = 6;
constexpr Color kBarColor{0.176, 0.157, 0.157};
constexpr Millis kPointInterval = 100ms, kPointFade = 150ms;
constexpr Millis kMarkerFade = 300ms;
constexpr Millis kPulseStep = 150ms;
constexpr Millis kEndingDelay = 500ms;
constexpr Millis kJiggleStep = 150ms;
constexpr double kJiggle = 100;
constexpr Millis kHintStep = 50ms;

// Wraps round, so that a level with more lines than colours repeats them from the first.
Color colorOf(int line) { return consts::colors[static_cast<std::size_t>(line) % consts::colors.size()]; }

}  // namespace

bool ActivityFlow::build(const FlowLevelRecord& level) {
    const auto pack = FlowPack::current(app());
    if (!pack) return false;
    pack_ = *pack;
    const auto part = pack_.partOf(app().character().currentGameZone());
    // The part was checked against the pack's own count of parts, while the entry is read from
    // packsInfo, so the number is held against that list too before it becomes an index.
    if (!part || *part > std::ssize(pack_.packsInfo)) return false;
    partNumber_ = *part;
    part_ = pack_.packsInfo[*part - 1];
    board_ = FlowBoard::make(level, pack_.cellType);
    if (!board_ || part_.playerNum < 1) return false;

    // The figures are dealt afresh with every level; a part with too few lets them come round again.
    std::vector<int> order(static_cast<std::size_t>(part_.playerNum));
    std::iota(order.begin(), order.end(), 1);
    app().random().shuffle(order);
    // With 3 figures dealt as 2, 3, 1, five lines get 2, 3, 1, 2, 3.
    for (int line = 0; line < board_->lineCount(); ++line) figures_.push_back(order[line % order.size()]);
    // The lists by line and by cell get their full size here, because drawing writes to them by
    // index.
    segments_.resize(board_->lineCount());
    drawnPaths_.resize(board_->lineCount());
    points_.resize(board_->cellCount());
    hints_ = pack_.hintNum;

    const AppState& state = app().state();
    utils::createBG(app(), addLayer("bg"), {.image = "bg" + std::to_string(partNumber_)});
    cellSize_ = {kBoardSide / board_->cols(), kBoardSide / board_->rows()};
    // Both axes come to the same distance: 742 / 2 - 12 / 2 is 365, half of the board's 730, so
    // the board is centred on the screen.
    origin_ = {state.center.x - kBoardSide / 2, state.center.y - 742.0 / 2 + kGridOffset / 2};
    cellLayer_ = addLayer("grid1");
    barLayer_ = addLayer("grid2");
    segmentLayer_ = addLayer("backgroundObjs");
    interactive_ = addLayer("interactive");
    addLayer("fg");
    drawBoard();
    drawPoints();
    addHintButton();
    return true;
}

// Columns and rows count from 1, hence the half taken off. On a 5 by 5 board a cell is 146 wide;
// cell 7 is column 3, row 2, and its centre lies 365 right of and 219 below the origin.
Vec2 ActivityFlow::centerOf(int cell) const {
    return origin_ +
           Vec2{cellSize_.width * (board_->colOf(cell) - 0.5), cellSize_.height * (board_->rowOf(cell) - 0.5)};
}

void ActivityFlow::drawBoard() {
    for (int cell = 0; cell < board_->cellCount(); ++cell) {
        const auto rect = cellLayer_->add<Rect>(cellSize_, consts::transparentTextBackgroundColor).at(centerOf(cell));
        rect->setId("cell");
        // Cells are added in number order, so that a cell's number is also its index here;
        // startDrag relies on it.
        cells_.push_back(rect);
        rect->onTouch([this, cell](const Touch& touch) { return onCellTouch(cell, touch); });
    }
    const Vec2 far = origin_ + Vec2{kBoardSide, kBoardSide};
    // One line more than there are columns, since both outer edges are drawn as well.
    for (int col = 0; col <= board_->cols(); ++col) {
        const double x = origin_.x + cellSize_.width * col;
        drawGridLine({x, origin_.y}, {x, far.y});
    }
    for (int row = 0; row <= board_->rows(); ++row) {
        const double y = origin_.y + cellSize_.height * row;
        drawGridLine({origin_.x, y}, {far.x, y});
    }
}

/// A bar over a wider outline, both a little longer than the line so that the corners close.
void ActivityFlow::drawGridLine(Vec2 from, Vec2 to) {
    const Vec2 middle = (from + to) / 2;
    const double length = (to - from).length();
    const double turn = from.x == to.x ? 90 : 0;
    barLayer_->add<Rect>(Size{length + kBarWidth, kBarWidth}, kBarColor).at(middle)->setRotation(turn);
    cellLayer_->add<Rect>(Size{length + kOutlineWidth, kOutlineWidth}, consts::ColorBlackDim)
        .at(middle)
        ->setRotation(turn);
}

/// Column by column, each figure a moment after the one before.
void ActivityFlow::drawPoints() {
    const double scale = 3.0 / board_->rows();
    Millis delay = kPointInterval;
    for (int col = 1; col <= board_->cols(); ++col) {
        for (int row = 1; row <= board_->rows(); ++row) {
            const int cell = board_->cellAt(col, row);
            if (!board_->isEndPoint(cell)) continue;
            // An end point has an owner from the start, so the line is there to read before any
            // path is drawn.
            const int figure = figures_[*board_->lineOf(cell)];
            const auto point = interactive_->add().at(centerOf(cell)).with({.alpha = 0});
            point->setId("point");
            app().assetLoader().NewImage(point, part_.fg + std::to_string(figure), {.scale = scale});
            points_[cell] = point;
            after(delay, [this, point] {
                app().music().playEventSound("pop", {.startChannel = Music::treasureStartChannel});
                point->tween({.alpha = 1, .time = kPointFade});
            });
            delay += kPointInterval;
        }
    }
}

void ActivityFlow::addHintButton() {
    constexpr double kCountDrop = 70;
    const AppState& state = app().state();
    // Midway between the edge of the screen and the board.
    hintGroup_ = interactive_->add().at((state.sceneX + origin_.x) / 2, origin_.y + kBoardSide / 2);
    hintButton_ =
        ui::newRectImageButton(app(), hintGroup_, "hint", [this] { hint(); }, {.scale = 0.8, .overlayScale = 0.7});
    hintCount_ =
        ui::newText(
            app(), hintGroup_, "x" + std::to_string(hints_),
            {.size = consts::messageTitleFontSize, .color = consts::titleColor, .font = app().consts().gameFontName})
            .at(0, kCountDrop);
}

// Every touch counts as handled, even one that starts nothing, such as a press on an empty route
// cell or during a hint.
bool ActivityFlow::onCellTouch(int cell, const Touch& touch) {
    if (touch.began()) {
        // A hint draws from its own head: a finger that comes down meanwhile waits for it to end.
        if (takesTouches() && !isHinting_ && !levelCompleted_ && board_->canStart(cell)) startDrag(cell, touch);
        return true;
    }
    // Only the finger that draws moves the head.
    if (touch.id != dragFinger_) return true;
    if (touch.moved() && head_ && !levelCompleted_) follow(view()->toLocal(touch.position));
    if (touch.over()) endDrag();
    return true;
}

void ActivityFlow::startDrag(int cell, const Touch& touch) {
    constexpr double kMarkerAlpha = 0.5;
    // A second finger that comes down on a cell where a drag can start takes the drag over: the
    // first one's marker and captured touch go before the new ones are set.
    endDrag();
    // The finger soon leaves the cell it came down on, and its later moves are still needed by the
    // handler that began the drag.
    cells_[cell]->capture(touch);
    dragFinger_ = touch.id;
    app().music().playEventSound("pop");
    head_ = cell;
    // canStart lets through only end points and cells on a path, and both have a line.
    const int line = *board_->lineOf(cell);
    marker_ = interactive_->add().at(view()->toLocal(touch.position)).with({.alpha = 0});
    app()
        .assetLoader()
        .NewImage(marker_, part_.bg, {.scale = 10.0 / board_->rows()})
        .with({.alpha = kMarkerAlpha, .color = colorOf(line)});
    app().assetLoader().NewImage(marker_, part_.fg + std::to_string(figures_[line]), {.scale = 5.0 / board_->rows()});
    marker_->tween({.alpha = 1, .time = kMarkerFade});
}

// Takes at most one step for each move of the finger. The head advances only when the finger is
// closer to a neighbour's centre than half a cell's width, 73 on a board of 5 columns, so a finger
// that jumps further away moves the marker but leaves the path as it is.
void ActivityFlow::follow(Vec2 finger) {
    marker_->setPosition(finger);
    const double snapRange = cellSize_.width / 2;
    for (const int next : board_->neighbours(*head_)) {
        if ((centerOf(next) - finger).length() < snapRange && board_->canEnter(*head_, next)) {
            step(*head_, next, false);
            // The step has changed head_ and perhaps ended the drag, so the neighbours in this
            // loop no longer apply.
            return;
        }
    }
}

// Can be called with no drag under way, as hint(), finish() and startDrag() do: there is then no
// marker to remove.
void ActivityFlow::endDrag() {
    for (const Ref<>& cell : cells_) cell->releaseTouches();
    head_.reset();
    dragFinger_.reset();
    if (marker_) marker_->remove();
    marker_ = {};
}

void ActivityFlow::step(int from, int to, bool byHint) {
    // Read before the step, because stepping back into the start erases the path, and the cell
    // left behind then belongs to no line.
    const int line = *board_->lineOf(from);
    const FlowBoard::Step result = board_->enter(from, to, byHint);
    // A step may take other paths away, as well as change its own.
    for (int each = 0; each < board_->lineCount(); ++each) redraw(each);
    // A hint passes its own cells from step to step and leaves the finger's head alone.
    if (!byHint) head_ = result.head;
    if (result.completed) onCompleted(line);
}

void ActivityFlow::redraw(int line) {
    const std::vector<int>& path = board_->path(line);
    std::vector<int>& drawn = drawnPaths_[line];
    std::vector<Ref<>>& segments = segments_[line];
    // Only what differs is drawn anew. If 0, 1, 2, 3 is drawn and the path is now 0, 1, 6, two
    // cells agree, so one segment stays, two are removed and one from 1 to 6 is added.
    const auto [kept, unused] = std::ranges::mismatch(path, drawn);
    const auto same = static_cast<std::size_t>(kept - path.begin());
    // A path of n cells has n - 1 segments; the test for 0 keeps the unsigned subtraction from
    // wrapping round.
    const std::size_t keptSegments = same > 0 ? same - 1 : 0;
    while (segments.size() > keptSegments) {
        segments.back()->remove();
        segments.pop_back();
    }
    for (std::size_t i = keptSegments; i + 1 < path.size(); ++i) {
        const Vec2 a = centerOf(path[i]), b = centerOf(path[i + 1]);
        const auto segment = app().assetLoader().NewImage(segmentLayer_, "flow", {.scale = 5.0 / board_->rows()});
        // Neighbours in one column have the same x, and their segment is turned upright.
        segment.at((a + b) / 2).with({.rotation = a.x == b.x ? 90.0 : 0.0, .color = colorOf(line)});
        segment->setId(std::to_string(line + 1));
        segments.push_back(segment);
    }
    drawn = path;
}

void ActivityFlow::onCompleted(int line) {
    // With all lines joined but cells left over, the level goes on: the message tells the player,
    // and the paths can still be redrawn.
    if (board_->completedCount() >= board_->lineCount()) {
        if (board_->coversBoard()) {
            levelCompleted_ = true;
        } else {
            utils::messageBox(*this, {.title = app().i10l().getString("gridNotFullTitle"),
                                      .text = app().i10l().getString("gridNotFullText"),
                                      .showButton = true,
                                      .width = 240});
        }
    }
    endDrag();
    app().music().playEventSound("draw");
    const AppState& state = app().state();
    const std::string figure = part_.fg + std::to_string(figures_[line]);
    // The voice is optional: a figure without an entry in the pack is joined with the drawing
    // sound alone.
    if (const auto voice = pack_.pic2sound.find(figure); state.voiceOver && voice != pack_.pic2sound.end()) {
        app().music().playItemEventSound(voice->second, "sound",
                                         {.startChannel = Music::treasureStartChannel, .volume = state.VoiceVolume});
    }
    const std::vector<int>& ends = board_->solution(line);
    // The two ends get a sequence each, so that they pulse together and not in turn.
    for (const int end : {ends.front(), ends.back()}) {
        sequence()
            .tween(points_[end], {.scale = 0.8, .time = kPulseStep})
            .tween(points_[end], {.scale = 1.2, .time = kPulseStep})
            .tween(points_[end], {.scale = 1, .time = kPulseStep});
    }
    // The exchange sets the flag as it reads it, so the closing scene is scheduled once.
    if (levelCompleted_ && !std::exchange(onLevelEndSeq_, true)) after(kEndingDelay, [this] { finish(); });
}

void ActivityFlow::finish() {
    constexpr Millis kButtonFade = 300ms, kEndWait = 200ms;
    backControl()->tween({.alpha = 0});
    endDrag();
    Random& random = app().random();
    for (const Ref<Group>& point : points_) {
        // Route cells have no figure, and their entries are empty.
        if (!point) continue;
        const Vec2 home = point->position();
        const Vec2 jiggle{static_cast<double>(random.draw(-kJiggle, kJiggle)),
                          static_cast<double>(random.draw(-kJiggle, kJiggle))};
        sequence()
            .wait(Millis{random.draw(1, 500)})
            .tween(point, {.position = home + jiggle, .time = kJiggleStep})
            .tween(point, {.position = home - jiggle, .time = kJiggleStep})
            .tween(point, {.position = home, .time = kJiggleStep});
    }
    app().music().playEventSound("mess");
    sequence().tween(hintGroup_, {.alpha = 0, .time = kButtonFade}).wait(kEndWait).call([this] { endLevel(); });
}

void ActivityFlow::hint() {
    if (levelCompleted_ || hints_ <= 0 || isHinting_) return;
    const auto line = board_->firstUnjoined();
    // All lines can be joined while the grid is not full. There is then nothing to draw, and the
    // hint is not used up.
    if (!line) return;
    endDrag();
    isHinting_ = true;
    hintCount_->setText("x" + std::to_string(--hints_));
    // What the child has drawn of this line goes first, so that the hint draws it whole, from its first cell.
    board_->erase(*line);
    redraw(*line);
    const std::vector<int>& cells = board_->solution(*line);
    // Entering a cell locks that cell, not the one it is entered from, so the first has to be
    // locked by hand.
    board_->lock(cells.front());
    for (std::size_t index = 1; index < cells.size(); ++index) {
        // The first step comes without delay: a line of 4 cells is drawn at 0, 50 and 100 ms. The
        // steps must run in order, as each goes on from the cell that the one before has entered.
        after(kHintStep * static_cast<int>(index - 1), [this, line = *line, index] { hintStep(line, index); });
    }
}

void ActivityFlow::hintStep(int line, std::size_t index) {
    const std::vector<int>& cells = board_->solution(line);
    step(cells[index - 1], cells[index], true);
    // Fingers may draw again only after the last step; until then the flag also turns away a
    // second hint.
    if (index + 1 == cells.size()) isHinting_ = false;
}

}  // namespace plimble
