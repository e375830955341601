/*
 * Ties the maze activity to its scene, pack type, level page and physics settings, and turns the
 * pack's maze thumbnails into the entries of that page.
 */
#include "activities/board/mazegame/MazeGame.h"

#include "activities/board/maze/MazeFiles.h"
#include "activities/board/mazegame/ActivityMaze.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/consts/SceneNames.h"
#include "app/packs/PackManager.h"
#include "play/levels/DotsSelectView.h"

namespace plimble {
namespace {

/// A pack maze is played by its number.
std::vector<LevelThumbnail> thumbnailsOf(App& app, SizeOption size) {
    PackManager& packs = app.packManager();
    const PackData* pack = packs.GetCurrentPackData();
    if (!pack) return {};
    std::vector<LevelThumbnail> thumbnails;
    // A pack that states no number of levels per size counts as having 0. The id goes on as text,
    // so that maze 7 gets the key "7".
    for (const MazeThumbnail& each :
         mazeFiles::thumbnails(packs.currentPackFolder(), app.consts().fileTypes.mazeThumb, size,
                               pack->num_levels_per_size.value_or(0), {pack->thumbWidth, pack->thumbHeight}))
        thumbnails.push_back({std::to_string(each.id), each.file});
    return thumbnails;
}

}  // namespace

ActivityDescriptor mazeGame() {
    // Gravity is left at zero, so that a body in the maze moves by the velocity it is given or by
    // a push, and does not fall.
    return describe<ActivityMaze>(
        {.sceneName = consts::MazeSceneName,
         .packTypes = {"Maze"},
         .levelView = dotsSelectView::levelView(thumbnailsOf, &AppState::mazeSize, {.rows = 2, .cols = 3}),
         .physics = {.gravity = {}},
         .showcase = {{consts::MazeSceneName, "zubomaze", 1}}});
}

}  // namespace plimble
