#pragma once

#include <optional>
#include <vector>

#include "activities/board/flow/FlowBoard.h"
#include "activities/board/flow/FlowLevel.h"
#include "play/standalone/ActivityScene.h"

namespace plimble {

class UiButton;
class Text;

/// The path-joining grid: pairs of figures on a square board, to be joined by paths of their colour that fill every
/// cell. The hint button draws the next path that is not yet joined.
class ActivityFlow : public LevelActivity<FlowLevelRecord> {
public:
    using LevelActivity::LevelActivity;

    const FlowBoard& board() const { return *board_; }
    /// The centre of a cell, on the screen's content.
    Vec2 centerOf(int cell) const;
    bool isHinting() const { return isHinting_; }
    bool isSolved() const { return levelCompleted_; }
    int hintsLeft() const { return hints_; }

    /// Draws the next path that is not joined, unless the level is solved, no hint is left or one is being drawn.
    void hint();

private:
    bool build(const FlowLevelRecord& level) override;

    void drawBoard();
    void drawGridLine(Vec2 from, Vec2 to);
    void drawPoints();
    void addHintButton();

    bool onCellTouch(int cell, const Touch& touch);
    void startDrag(int cell, const Touch& touch);
    void follow(Vec2 finger);
    void endDrag();
    void step(int from, int to, bool byHint);
    /// Makes the drawn segments of a line what its path is now.
    void redraw(int line);
    void onCompleted(int line);
    void finish();
    void hintStep(int line, std::size_t index);

    std::optional<FlowBoard> board_;
    FlowPack pack_;
    FlowPart part_;
    int partNumber_ = 1;
    Vec2 origin_;  ///< The board's top left corner.
    Size cellSize_;

    Ref<Group> cellLayer_, barLayer_, segmentLayer_, interactive_;
    std::vector<Ref<>> cells_;                  ///< Their rectangles, which take the touches.
    std::vector<int> figures_;                  ///< Of each line.
    std::vector<Ref<Group>> points_;            ///< By cell; empty for a route cell.
    std::vector<std::vector<Ref<>>> segments_;  ///< Of each line, in path order.
    std::vector<std::vector<int>> drawnPaths_;  ///< The path of each line as its segments show it.
    std::optional<int> head_;
    std::optional<int> dragFinger_;  ///< The finger that draws from the head.
    Ref<Group> marker_;
    Ref<Group> hintGroup_;
    Ref<UiButton> hintButton_;
    Ref<Text> hintCount_;
    int hints_ = 0;
    bool isHinting_ = false;
    bool levelCompleted_ = false;
    bool onLevelEndSeq_ = false;
};

}  // namespace plimble
