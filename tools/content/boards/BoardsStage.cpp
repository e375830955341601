/*
 * Runs the planners of the board packs one after another on the same plan. An exception from one
 * leaves the stage before the later ones run.
 */
#include "content/boards/BoardsStage.h"

#include "content/boards/BalloonPack.h"
#include "content/boards/DotsPack.h"
#include "content/boards/FlowStage.h"
#include "content/boards/LetterPacks.h"
#include "content/boards/MazeStage.h"
#include "content/boards/SpotDiffPack.h"

namespace plimble::content {

void planBoards(Plan& plan) {
    planDotsPack(plan);
    planBalloonPack(plan);
    planMazePacks(plan);
    planFlowPack(plan);
    planSpotDiffPack(plan);
    planLetterPacks(plan);
}

}  // namespace plimble::content
