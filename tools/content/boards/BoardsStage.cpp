#include "content/boards/BoardsStage.h"

#include "content/boards/BalloonPack.h"
#include "content/boards/DotsPack.h"

namespace plimble::content {

void planBoards(Plan& plan) {
    planDotsPack(plan);
    planBalloonPack(plan);
}

}  // namespace plimble::content
