/*
 * Works out which maze is to be played and loads its record together with the pictures for it.
 */
#include "activities/board/mazegame/MazeLevel.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"

namespace plimble {

MazeLevelRef currentMazeRef(App& app) {
    const AppState& state = app.state();
    const int level = app.character().GetLevelIndex();
    // Levels count from 1 and the list from 0: of five entries, level 5 takes entry 4, while
    // levels 0 and 6 fall through to the line below.
    if (level >= 1 && level <= std::ssize(state.availableMazes)) return state.availableMazes[level - 1];
    return {std::to_string(level), true, state.mazeSize};
}

std::optional<MazeLevel> MazeLevel::current(App& app) {
    const PackManager& packs = app.packManager();
    const auto record = mazeFiles::loadMaze(app.engine().storage(),
                                            mazeFiles::mazeFile(currentMazeRef(app), packs.currentPackFolder()));
    // `ActivityMaze::build` reads the player's position without a check, so a record without a
    // player must not get past here.
    if (!record || !record->player) return std::nullopt;
    return MazeLevel{.record = *record,
                     .pictures = mazeFiles::mazePictures(*record, app.consts().fileTypes, packs.GetCurrentPackName(),
                                                         app.state().visible().size())};
}

}  // namespace plimble
