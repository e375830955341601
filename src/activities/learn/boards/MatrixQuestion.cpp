/*
 * Draws a grid puzzle: a theme, the headers of both sides, and the order in which the cards for
 * the cells are dealt. The theme's row in the table says which sheets, frames and colours each
 * side may use and how a card combines the two. One dealer serves both sides, so that what the
 * columns have taken is gone for the rows. The cards themselves are not stored; cardOf works them
 * out from the headers.
 */
#include "activities/learn/boards/MatrixQuestion.h"

#include <array>
#include <map>

#include "app/consts/Colors.h"
#include "play/boards/Draws.h"

namespace plimble {
namespace {

/// What the headers of one side are drawn from, and where they show on a card.
struct HeaderKind {
    std::string_view sheet;
    int firstFrame = 1;
    // Left out, it makes a kind with a single frame, whose headers can differ only in colour.
    int lastFrame = firstFrame;
    double scale = 1;
    bool colored = false;
    Vec2 offset;
};

// The first two say which picture lies in front. The last puts a single picture on the card, the
// column's, in the row's colour.
enum class Combination { RowOverColumn, ColumnOverRow, ColumnInColorOfRow };

struct Theme {
    HeaderKind columns;
    HeaderKind rows;
    Combination combination = Combination::RowOverColumn;
};

// 0.15 * 156 is 23.4, the distance by which two pictures on one card are moved apart from its
// centre along an axis.
constexpr double kShift = 0.15 * MatrixQuestion::kCardSide;
constexpr Vec2 kBelow{0, kShift}, kAboveLeft{-kShift, -kShift}, kBelowRight{kShift, kShift}, kOnTop{0, -48};

/// In the order of `MatrixTheme`.
constexpr std::array<Theme, 8> kThemes{{
    {{.sheet = "shapes", .lastFrame = 13},
     {.sheet = "shapes", .firstFrame = 16, .colored = true},
     Combination::ColumnInColorOfRow},
    {{.sheet = "shapes", .lastFrame = 13}, {.sheet = "shapes", .lastFrame = 13, .scale = 0.6, .offset = kBelow}},
    {{.sheet = "shapes", .lastFrame = 13, .colored = true},
     {.sheet = "shapes", .lastFrame = 13, .scale = 0.6, .colored = true, .offset = kBelow}},
    {{.sheet = "roof", .colored = true, .offset = kOnTop},
     {.sheet = "building", .lastFrame = 5},
     Combination::ColumnOverRow},
    {{.sheet = "res1", .lastFrame = 16, .scale = 0.4, .offset = kAboveLeft},
     {.sheet = "res2", .lastFrame = 16, .scale = 0.4, .offset = kBelowRight}},
    {{.sheet = "plates", .lastFrame = 4, .scale = 0.5}, {.sheet = "candies", .lastFrame = 16, .scale = 0.75}},
    {{.sheet = "snacks", .lastFrame = 8, .scale = 0.75, .offset = kAboveLeft},
     {.sheet = "snacks", .lastFrame = 8, .scale = 0.75, .offset = kBelowRight}},
    {{.sheet = "candies", .lastFrame = 16, .scale = 0.75, .offset = kAboveLeft},
     {.sheet = "candies", .lastFrame = 16, .scale = 0.75, .offset = kBelowRight}},
}};

struct GridSize {
    int rows;
    int columns;
};

/// By level, from 1.
constexpr std::array<GridSize, 4> kGrids{{{2, 2}, {2, 3}, {3, 3}, {3, 4}}};

/// Deals the headers of one board, so that no colour comes twice, and no frame where there is a choice of frames.
class HeaderDealer {
public:
    // One pile of colours for the whole board, so a theme with colours on both sides needs as many
    // as it has rows and columns together: 7 on the 3 by 4 grid.
    explicit HeaderDealer(Random& random)
        : random_(random), colors_(shuffledRange(random, 1, consts::activityColor.size())) {}

    std::vector<MatrixPicture> deal(const HeaderKind& from, int count) {
        std::vector<MatrixPicture> headers;
        for (int i = 0; i < count; ++i) {
            const auto color = from.colored ? std::optional{take(colors_)} : std::nullopt;
            headers.push_back({from.sheet, takeFrame(from), from.scale, color, from.offset});
        }
        return headers;
    }

private:
    // The pile must not be empty. The tightest sheet is snacks, where the largest grid takes 4 + 3
    // = 7 of 8 frames.
    static int take(std::vector<int>& pile) {
        const int top = pile.back();
        pile.pop_back();
        return top;
    }

    int takeFrame(const HeaderKind& from) {
        // A lone frame bypasses the piles, as a pile of one would be empty by the second header.
        if (from.firstFrame == from.lastFrame) return from.firstFrame;
        // The first kind to use a sheet fills its pile, and a later one draws from what is left,
        // whatever its own range. Two kinds of one theme that share a sheet must therefore have
        // the same range, unless one of them has a single frame.
        if (!frames_.contains(from.sheet))
            frames_[from.sheet] = shuffledRange(random_, from.firstFrame, from.lastFrame);
        return take(frames_[from.sheet]);
    }

    Random& random_;
    std::vector<int> colors_;
    std::map<std::string_view, std::vector<int>> frames_;
};

/// Only half as many moves as there are cards, so that they still come roughly row by row.
void stir(Random& random, std::vector<MatrixCell>& queue) {
    const std::size_t size = queue.size();
    for (std::size_t move = 0; move < size / 2; ++move) {
        const auto taken = queue.begin() + random.index(size);
        // Copied before the erase, which invalidates the iterator.
        const MatrixCell cell = *taken;
        queue.erase(taken);
        // The queue is one shorter here, so the highest index, size - 1, is its end and still a
        // valid place to insert.
        queue.insert(queue.begin() + random.index(size), cell);
    }
}

}  // namespace

std::vector<MatrixPicture> MatrixQuestion::cardOf(MatrixCell cell) const {
    // A copy, because its colour may be replaced below without touching the header.
    MatrixPicture column = columns[cell.column];
    const MatrixPicture& row = rows[cell.row];
    const Combination combination = kThemes[static_cast<std::size_t>(theme)].combination;
    if (combination == Combination::RowOverColumn) return {column, row};
    if (combination == Combination::ColumnOverRow) return {row, column};
    // Only the colour of the row header is used: a column with shape 5 and a row with colour 3
    // give shape 5 in colour 3.
    column.colorId = row.colorId;
    return {column};
}

MatrixQuestion drawMatrixQuestion(Random& random, int level) {
    // Levels run from 1 to 4; at() throws for others.
    const GridSize grid = kGrids.at(level - 1);
    // The index is also cast to MatrixTheme, so the table and the enum must keep the same order
    // and length.
    const std::size_t theme = random.index(kThemes.size());
    HeaderDealer dealer{random};
    MatrixQuestion matrix{.theme = static_cast<MatrixTheme>(theme),
                          .columns = dealer.deal(kThemes[theme].columns, grid.columns),
                          .rows = dealer.deal(kThemes[theme].rows, grid.rows)};
    // Starts at 1 to leave out the top left cell. With 3 columns, i = 4 becomes row 1, column 1.
    for (int i = 1; i < grid.rows * grid.columns; ++i) matrix.queue.push_back({i / grid.columns, i % grid.columns});
    stir(random, matrix.queue);
    return matrix;
}

}  // namespace plimble
