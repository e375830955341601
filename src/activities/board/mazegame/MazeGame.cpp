#include "activities/board/mazegame/MazeGame.h"

#include "activities/board/mazegame/ActivityMaze.h"
#include "activities/board/mazegame/MazeLevelView.h"
#include "app/consts/SceneNames.h"

namespace plimble {

ActivityDescriptor mazeGame() {
    return describe<ActivityMaze>({.sceneName = consts::MazeSceneName,
                                   .packTypes = {"Maze"},
                                   .levelView = mazeLevelView(),
                                   .physics = {.gravity = {}},
                                   .showcase = {{consts::MazeSceneName, "zubomaze", 1}}});
}

}  // namespace plimble
