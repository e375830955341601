#include "activities/learn/cards/FigureQuizzes.h"
#include "activities/picture/jigsaw/ActivityPuzzle.h"
#include "activities/picture/scratch/ActivityScratch.h"
#include "activities/picture/tiles/ActivityShufflePuzzle.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "boot/Tables.h"

namespace plimble {

void addActivities(App& app) {
    Navigation& standalone = app.navigation();
    standalone.addActivity<ActivityPuzzle>(consts::PuzzleSceneName);
    standalone.addActivity<ActivityScratch>(consts::ScratchSceneName);
    standalone.addActivity<ActivityShufflePuzzle>(consts::PuzzleSwipeSceneName);
    standalone.addActivity<ActivityColorize>(consts::ColorizeSceneName);

    auto& hosted = app.module<HostedActivities>();

    // Learn.
    hosted.add<ActivityColors>("Colors");
    hosted.add<ActivityShapes>("Shapes");
}

}  // namespace plimble
