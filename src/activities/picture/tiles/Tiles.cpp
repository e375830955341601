/*
 * Describes the sliding tiles: their scene, the pack type they play and the single level that is
 * shown as an example.
 */
#include "activities/picture/tiles/Tiles.h"

#include "activities/picture/tiles/ActivityShufflePuzzle.h"
#include "app/consts/SceneNames.h"

namespace plimble {

ActivityDescriptor slidingTiles() {
    constexpr int kShownLevel = 2;  // a picture of the built-in pack
    return describe<ActivityShufflePuzzle>(
        {.sceneName = consts::PuzzleSwipeSceneName,
         .packTypes = {"PuzzleSwipe"},
         .showcase = {{consts::PuzzleSwipeSceneName, consts::DefaultPackName, kShownLevel}}});
}

}  // namespace plimble
