/*
 * Finds the activity that plays a pack type by searching a small constant table.
 */
#include "app/consts/SceneNames.h"

#include <utility>

namespace plimble::consts {
namespace {

// Keys are compared by content and by case: "balloonPop" is found, "BalloonPop" is not. Each key
// stands here once.
constexpr std::pair<std::string_view, const char*> kScenesByPackType[] = {
    {"Paint", PaintSceneName},
    {"Story", StorySceneName},
    {"StoryCreate", StoryCreateSceneName},
    {"StoryPageEdit", StoryPageEditSceneName},
    {"MazeCreate", MazeCreateSceneName},
    {"Puzzle", PuzzleSceneName},
    {"Scratch", ScratchSceneName},
    {"PuzzleSwipe", PuzzleSwipeSceneName},
    {"Colorize", ColorizeSceneName},
    {"Dots", DotsSceneName},
    {"Maze", MazeSceneName},
    {"Flow", FlowSceneName},
    {"balloonPop", balloonPopSceneName},
    {"TraceABC", TraceABCSceneName},
    {"MusicTime", MusicTimeSceneName},
    {"MusicSongs", MusicSongsSceneName},
    {"SortWords", SortWordsSceneName},
    {"FindOddWord", FindOddWordSceneName},
    {"SpellWords", SpellWordsSceneName},
    {"WriteWords", WriteWordsSceneName},
    {"Slingshot", SlingshotSceneName},
    {"SpotDiff", SpotDiffSceneName},
    {"SortWaste", SortWasteSceneName},
};

}  // namespace

std::optional<std::string> sceneNameOfPackType(std::string_view packType) {
    // The first match ends the search, and its name is copied into a string that the caller owns.
    for (const auto& [type, scene] : kScenesByPackType) {
        if (type == packType) return scene;
    }
    // An unlisted type is an ordinary answer, so callers must test the result before using it.
    return std::nullopt;
}

}  // namespace plimble::consts
