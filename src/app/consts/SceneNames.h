/*
 * Gathers the names by which code refers to screens, activities and packs, so that a spelling
 * lives in one place. The scene constants also feed the table behind sceneNameOfPackType, which
 * turns a pack's type into one of them. All are plain character pointers, so compare them through
 * a string_view or std::string: == between two pointers compares addresses, not text.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace plimble::consts {

// Screens.
inline constexpr const char* NewMenuScreenName = "menuNew";
// Differs from "menuNew" above, as "packsPage" does from "packsPageNew": each pair names two
// separate destinations, so one cannot stand in for the other.
inline constexpr const char* MenuScreenName = "menu";
inline constexpr const char* NewPacksPageName = "packsPageNew";
inline constexpr const char* packsPageName = "packsPage";
inline constexpr const char* parentsScreenName = "parentsPage";
inline constexpr const char* gameSettingsName = "gameSettings";
inline constexpr const char* aboutName = "about";
inline constexpr const char* FeedbackScreenName = "feedbackPage";
inline constexpr const char* roomPageScreenName = "roomPage";
inline constexpr const char* selectActivityScreenName = "selectActivityPage";
// Upper and lower case are mixed among these values, so copy them through the constants instead of
// retyping them.
inline constexpr const char* ActivitiesSelectScreenName = "ActivitiesSelectView";
inline constexpr const char* LevelSelectScreenName = "LevelSelectPage";
inline constexpr const char* ZoneSelectScreenName = "zoneSelectPage";
inline constexpr const char* flowPackSelectScreenName = "flowPackSelectPage";
inline constexpr const char* spotDiffPackSelectScreenName = "spotDiffPackSelectPage";
inline constexpr const char* wordsPackSelectScreenName = "wordsPackSelectPage";
inline constexpr const char* levelEndScreenName = "levelEnd";
inline constexpr const char* MyStickersScreenName = "myStickers";
inline constexpr const char* MyCreationsScreenName = "myCreations";
inline constexpr const char* profileScreenName = "profilePage";
inline constexpr const char* profileEditorScreenName = "profileEditorPage";
// An alias, not a screen of its own: going to it means going to "ActivitiesSelectView", and a
// change to that constant changes this one too.
inline constexpr const char* sizeSelectScreenName = ActivitiesSelectScreenName;
inline constexpr const char* testSummaryPage = "testSummaryPage";
inline constexpr const char* HostSceneName = "scene1";

// The makers of pictures, stories and mazes.
inline constexpr const char* PaintSceneName = "activityPaintGame";
/// The painting canvas is gone to under its module's folder.
inline constexpr const char* PaintScenePath = "activities.activityPaintGame";
inline constexpr const char* StorySceneName = "storyPage";
// Reached from the pack type "StoryCreate", a different text from this value and from
// StoryCreatePackName.
inline constexpr const char* StoryCreateSceneName = "storyCreatePage";
inline constexpr const char* StoryPageEditSceneName = "storyPageEditPage";
// The part before the dot belongs to the name, here and in the four names below. Dropping "maze."
// would give another name.
inline constexpr const char* MazeCreateSceneName = "maze.mazeCreatePage";
// This and the three names after it have no row in the pack type table, so sceneNameOfPackType
// does not return them.
inline constexpr const char* DrawBoardScreenName = "maze.drawBoard";
inline constexpr const char* AddPhotoScreenName = "maze.addPhotoPage";
inline constexpr const char* PictureSelectScreenName = "maze.pictureSelectPage";
inline constexpr const char* SelectColorScreenName = "maze.selectColorPage";

// Standalone activities.
inline constexpr const char* PuzzleSceneName = "activityPuzzle";
inline constexpr const char* ScratchSceneName = "activityScratch";
// The constant and the pack type say "PuzzleSwipe" while the value says "ShufflePuzzle", so a
// search for one spelling does not find the other.
inline constexpr const char* PuzzleSwipeSceneName = "activityShufflePuzzle";
inline constexpr const char* ColorizeSceneName = "activityColorize";
inline constexpr const char* DotsSceneName = "activityDots";
inline constexpr const char* MazeSceneName = "activityMaze";
inline constexpr const char* FlowSceneName = "activityFlow";
inline constexpr const char* balloonPopSceneName = "activityBalloonPop";
inline constexpr const char* TraceABCSceneName = "activityTraceABC";
inline constexpr const char* MusicTimeSceneName = "activityMusicTime";
inline constexpr const char* MusicSongsSceneName = "activityMusicSongs";
inline constexpr const char* SortWordsSceneName = "activitySortWords";
inline constexpr const char* FindOddWordSceneName = "activityFindOddWord";
inline constexpr const char* SpellWordsSceneName = "activitySpellWords";
inline constexpr const char* WriteWordsSceneName = "activityWriteWords";
inline constexpr const char* SlingshotSceneName = "activitySlingshot";
inline constexpr const char* SpotDiffSceneName = "activitySpotDiff";
// Like the other standalone activities above, this one has a row in the pack type table. A new
// activity needs such a row as well, or its pack type yields no scene.
inline constexpr const char* SortWasteSceneName = "activitySortWaste";

// Packs that the code knows by name.
inline constexpr const char* DefaultPackName = "vorovavazo";
inline constexpr const char* PaintPackName = "paintgame";
inline constexpr const char* StoryCreatePackName = "storycreate";
inline constexpr const char* MazeCreatePackName = "mazecreate";
// A pack's name and its type are separate keys, even where they look alike. Here the name is
// "flow" and the type is "Flow", so passing this name to sceneNameOfPackType finds nothing.
inline constexpr const char* FlowPackName = "flow";
// Spelled exactly as in the table of downloadable packs, as are "flow", "SpotDiff" and
// "SortWaste"; a change in one place needs the same change in the other.
inline constexpr const char* BalloonPopPackName = "balloonPop";
inline constexpr const char* MusicTimePackName = "MusicTime";
inline constexpr const char* MusicSongsPackName = "MusicSongs";
inline constexpr const char* SortWordsPackName = "SortWords";
inline constexpr const char* FindOddWordPackName = "FindOddWord";
inline constexpr const char* SpellWordsPackName = "SpellWords";
inline constexpr const char* WriteWordsPackName = "WriteWords";
inline constexpr const char* TraceABCPackName = "TraceABC";
inline constexpr const char* SlingshotPackName = "Slingshot";
inline constexpr const char* SpotDiffPackName = "SpotDiff";
inline constexpr const char* SortWastePackName = "SortWaste";

/// The picture activities that take turns on a "flex" pack.
inline constexpr std::array standardPuzzleActivities{PuzzleSceneName, ScratchSceneName, PuzzleSwipeSceneName,
                                                     ColorizeSceneName};

/// The standalone activity that plays packs of a `pack_type`, if one does.
std::optional<std::string> sceneNameOfPackType(std::string_view packType);

}  // namespace plimble::consts
