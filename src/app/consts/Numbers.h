#pragma once

#include <array>

#include "app/consts/Enums.h"
#include "engine/display/Geometry.h"
#include "engine/motion/Time.h"

namespace plimble::consts {

inline constexpr Size designSize{1024, 742};
inline constexpr double gameScale = 1;
/// From the 1200 units that the art of the word games was laid out in.
inline constexpr double wordGamesWScale = designSize.width / 1200;

// Font sizes.
inline constexpr double headerFontSize = 64;
inline constexpr double titleFontSize = 48;
inline constexpr double messageTitleFontSize = 40;
inline constexpr double messageTextFontSize = 24;
inline constexpr double textFontSize = 24;
inline constexpr double eqFontSize = headerFontSize * 1.6;
inline constexpr double answerFontSize = headerFontSize * 1.6;
inline constexpr double buttonFontSize = 36;

// Layout, in content units.
inline constexpr double eqOffY = 108;
inline constexpr double screenEdge = 40;
inline constexpr double buttonWidth = 256;
inline constexpr double largeButtonWidth = 400;
inline constexpr double buttonHeight = 80;
inline constexpr double button3Width = 512;
inline constexpr double button3Height = 128;
inline constexpr double rectButtonSize = 64;
inline constexpr double thumbImageWidth = 216;
inline constexpr double thumbImageHeight = 192;
inline constexpr double inputFieldWidth = 120;
inline constexpr double userImageSizeXOffset = 12;
inline constexpr double userImageSizeYOffset = 14;
inline constexpr double userImageXOffset = 0.5;
inline constexpr double userImageYOffset = -7;
inline constexpr double gridOffset = 12;
inline constexpr double swipeThresh = 30;

inline constexpr Millis playerItemDuration = 2000ms;
inline constexpr Millis fruitPopTimeDelay = 200ms;
inline constexpr Millis answerPopTimeDelay = 150ms;
inline constexpr Millis appearDuration = 300ms;
inline constexpr Millis defDuration = 500ms;
inline constexpr Millis backScaleDuration = 100ms;

// Questions and stars.
inline constexpr int numAltQuestions = 5;
inline constexpr int numOfSimpleShapes = 4;
inline constexpr int numOfSimpleColors = 4;
inline constexpr int testPracticeNum = 12;
inline constexpr int testSetSize = 3;
inline constexpr int defaultQuestionStarValue = 3;
inline constexpr int autoModeQuestionsNumThreshold = 100;
inline constexpr int testModeQuestionsNumThreshold = 3;
inline constexpr int MAX_STRENGTH = 100;

// How much there is of each kind of content.
inline constexpr int numOfImages = 78;
inline constexpr int NUM_REG_FRUITS = 16;
inline constexpr int puzzleNum = 24;
inline constexpr int drawingsNum = 11;

/// One value for each size of a maze or a dot-to-dot picture.
template <class T>
struct BySize {
    T starter, advanced, expert;

    constexpr T operator[](SizeOption size) const {
        return size == SizeOption::Starter ? starter : size == SizeOption::Advanced ? advanced : expert;
    }
};

inline constexpr BySize<double> gridSizes{96, 128, 164};
inline constexpr BySize<double> playerPhysicsSizes{48, 64, 96};
inline constexpr BySize<double> treasureSizes{36, 48, 64};
inline constexpr BySize<double> playerHeightDif{3, 4, 6};
inline constexpr BySize<int> colSizes{20, 15, 10};
inline constexpr BySize<int> rowSizes{14, 11, 7};

/// One way to cut a picture.
struct PuzzleSize {
    const char* id;
    int cols;
    int rows;
    int pieces = cols * rows;
};

inline constexpr std::array<PuzzleSize, 9> puzzleSizes{{
    {"P2x1", 2, 1},
    {"P2x2", 2, 2},
    {"P3x2", 3, 2},
    {"P3x3", 3, 3},
    {"P4x3", 4, 3},
    {"P4x4", 4, 4},
    {"P5x4", 5, 4},
    {"P5x5", 5, 5},
    {"P6x5", 6, 5},
}};
/// Size ids count from 1.
constexpr const PuzzleSize& getPuzzleSize(int sizeId) { return puzzleSizes.at(sizeId - 1); }

/// Of the jigsaw's strip of waiting pieces.
inline constexpr double partsPoolWidth = 240;
/// The least distance from which a piece snaps into its place.
inline constexpr double snapRange = 50;

/// The strength that a spice gives, by its frame in the fruit sheet, where the spices follow the fruits.
constexpr int fruitValue(int frame) { return frame > NUM_REG_FRUITS ? 10 * (frame - NUM_REG_FRUITS) : 0; }

/// How far the meteor is turned, by the side that it comes from.
namespace meteorRotations {
inline constexpr double upleft = -45;
inline constexpr double upright = 34;
inline constexpr double right = 44;
}  // namespace meteorRotations

/// The experience that a rank takes: 100, 250, 460, 742 and so on.
constexpr int getNextRankXP(int rank) {
    int total = 0;
    for (int step = 100, increase = 50; rank > 0; --rank) {
        total += step;
        step += increase;
        increase = (increase * 12 + 5) / 10;
    }
    return total;
}

}  // namespace plimble::consts
