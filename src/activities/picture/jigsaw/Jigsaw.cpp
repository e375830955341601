/*
 * Describes the jigsaw to the program: its scene, the pack type it plays, its level page and three
 * levels to show.
 */
#include "activities/picture/jigsaw/Jigsaw.h"

#include "activities/picture/jigsaw/ActivityPuzzle.h"
#include "app/consts/SceneNames.h"
#include "play/levels/PictureViews.h"

namespace plimble {

ActivityDescriptor jigsaw() {
    // Levels of the built-in pack, one of each kind.
    constexpr int kParts = 1, kCut = 2, kNamedParts = 3;
    const std::string pack = consts::DefaultPackName;
    // The first showcase entry reuses the scene's own name; the other two carry names of their
    // own, so three entries for one activity stay apart.
    return describe<ActivityPuzzle>({.sceneName = consts::PuzzleSceneName,
                                     .packTypes = {"Puzzle"},
                                     .levelView = pictureLevelView(),
                                     .showcase = {{consts::PuzzleSceneName, pack, kCut},
                                                  {"activityPuzzleParts", pack, kParts},
                                                  {"activityPuzzleNamedParts", pack, kNamedParts}}});
}

}  // namespace plimble
