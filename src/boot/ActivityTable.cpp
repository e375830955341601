/*
 * Registers the activities and several scenes with the app, in three places. Standalone activities
 * are added as the results of factory functions, a few screens go straight to the navigation as
 * scene types, and hosted activities are added as types with a name. Boot's constructor calls this
 * before it schedules start, so the tables are filled by the time the app goes to its main screen.
 * A new activity needs its header above and a row in the table that fits its kind.
 */
#include "activities/board/balloons/BalloonPop.h"
#include "activities/board/dots/Dots.h"
#include "activities/board/flow/Flow.h"
#include "activities/board/mazegame/MazeGame.h"
#include "activities/board/spotdiff/SpotDiff.h"
#include "activities/create/hub/MyCreations.h"
#include "activities/create/paint/PaintCanvas.h"
#include "activities/games/boards/ActivityDivideEqually.h"
#include "activities/games/boards/ActivityDominoGame.h"
#include "activities/games/bubbles/MatchGame.h"
#include "activities/games/bubbles/PopNumber.h"
#include "activities/games/bunnies/WhackAMole.h"
#include "activities/games/memory/MemoryGame.h"
#include "activities/games/rain/ShapeRainGame.h"
#include "activities/games/rain/Stacks.h"
#include "activities/learn/boards/ActivityMatrixMatch.h"
#include "activities/learn/boards/ActivityOrderNumbers.h"
#include "activities/learn/boards/ActivityOrderSize.h"
#include "activities/learn/cards/ActivityPatterns.h"
#include "activities/learn/cards/ComparisonQuizzes.h"
#include "activities/learn/cards/FigureQuizzes.h"
#include "activities/learn/cards/ToolQuizzes.h"
#include "activities/learn/counting/ActivityLearnNumbers.h"
#include "activities/learn/rows/ActivityMissingNumber.h"
#include "activities/learn/rows/ActivityTellTime.h"
#include "activities/learn/rows/FruitQuizzes.h"
#include "activities/music/room/MusicTime.h"
#include "activities/music/songs/MusicSongs.h"
#include "activities/picture/jigsaw/Jigsaw.h"
#include "activities/picture/scratch/Scratch.h"
#include "activities/picture/tiles/Tiles.h"
#include "activities/stories/StoryMaker.h"
#include "activities/stories/StoryPage.h"
#include "activities/stories/StoryPageEditor.h"
#include "activities/words/oddword/ActivityFindOddWord.h"
#include "activities/words/slingshot/ActivitySlingshot.h"
#include "activities/words/sorting/ActivitySortWords.h"
#include "activities/words/spelling/ActivitySpellWords.h"
#include "activities/words/traceabc/TraceABC.h"
#include "activities/words/writewords/ActivityWriteWords.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "boot/Tables.h"
#include "play/host/HostedActivity.h"

namespace plimble {

void addActivities(App& app) {
    auto& standalone = app.module<StandaloneActivities>();
    // These rows give no name or type, unlike the scenes and hosted activities further down;
    // whatever the registry learns about an activity comes from the object that its factory
    // returns.
    standalone.add(jigsaw());
    standalone.add(scratch());
    standalone.add(slidingTiles());
    standalone.add(colourReveal());
    standalone.add(mazeGame());
    standalone.add(pathGrid());
    standalone.add(balloonPop());
    standalone.add(dotToDot());
    standalone.add(spotDiff());
    standalone.add(letterTracing());
    standalone.add(musicRoom());
    standalone.add(findOddWord());
    standalone.add(slingshotGame());
    standalone.add(soundSorting());
    standalone.add(missingSoundSpelling());
    standalone.add(musicSongs());
    standalone.add(wordWriting());
    standalone.add(storyPages());
    // These four screens are in neither activity table. Each is tied to a constant from
    // SceneNames.h, so a changed scene name is changed there and not here.
    app.navigation().addScene<PaintCanvas>(consts::PaintScenePath);
    app.navigation().addScene<MyCreations>(consts::MyCreationsScreenName);
    app.navigation().addScene<StoryCreatePage>(consts::StoryCreateSceneName);
    app.navigation().addScene<StoryPageEditor>(consts::StoryPageEditSceneName);

    // The template argument picks the class and the string is the name it is registered under. In
    // every row the string is the class name without "Activity", but the compiler does not compare
    // the two, so a misspelt name still builds. Keep them in step when renaming a class.
    auto& hosted = app.module<HostedActivities>();

    // Learn.
    hosted.add<ActivityLearnNumbers>("LearnNumbers");
    // No included header is named after this class, and the same goes for several below, such as
    // ActivityColors and ActivityShortTall. They come from headers that hold a group of quizzes,
    // so look there before adding an include.
    hosted.add<ActivityCountNumbers>("CountNumbers");
    hosted.add<ActivityAddNumbers>("AddNumbers");
    hosted.add<ActivitySubtractNumbers>("SubtractNumbers");
    hosted.add<ActivityMissingNumber>("MissingNumber");
    hosted.add<ActivityTellTime>("TellTime");
    hosted.add<ActivityMoreLessThan>("MoreLessThan");
    hosted.add<ActivitySmallGreat>("SmallGreat");
    hosted.add<ActivitySmallBig>("SmallBig");
    hosted.add<ActivityShortLong>("ShortLong");
    hosted.add<ActivityShortTall>("ShortTall");
    hosted.add<ActivityPatterns>("Patterns");
    hosted.add<ActivityColors>("Colors");
    hosted.add<ActivityShapes>("Shapes");
    hosted.add<ActivityOrderSize>("OrderSize");
    hosted.add<ActivityOrderNumbers>("OrderNumbers");
    hosted.add<ActivityMatrixMatch>("MatrixMatch");

    // Games.
    hosted.add<ActivityDominoGame>("DominoGame");
    // The division into learning and games exists in the comments alone: add receives the same
    // kind of arguments in both groups, so moving a row across changes nothing but the order of
    // registration.
    hosted.add<ActivityDivideEqually>("DivideEqually");
    hosted.add<ActivityPopNumber>("PopNumber");
    hosted.add<ActivityMatchGame>("MatchGame");
    hosted.add<ActivityMemoryGame>("MemoryGame");
    hosted.add<ActivityWhackAMole>("WhackAMole");
    hosted.add<ActivityShapeRainGame>("ShapeRainGame");
    hosted.add<ActivityStacks>("Stacks");
}

}  // namespace plimble
