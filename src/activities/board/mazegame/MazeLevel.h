#pragma once

#include <optional>
#include <string>

#include "activities/board/maze/MazeFiles.h"

namespace plimble {

class App;

/// The maze that the current level plays: a pack's or one of the user's, with the pictures that it names.
struct MazeLevel {
    MazeRecord record;
    MazePictureSources pictures;

    /// The entry of `availableMazes` at the level index or, when the list has none there, the pack's maze of that
    /// number in the chosen size. Nothing when its file is missing or broken, or it has no figure to move.
    static std::optional<MazeLevel> current(App& app);
};

/// Which maze the current level is.
MazeLevelRef currentMazeRef(App& app);

}  // namespace plimble
