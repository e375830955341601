#include "activities/learn/cards/FigureQuizzes.h"
#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "boot/Tables.h"

namespace plimble {

void addActivities(App& app) {
    auto& hosted = app.module<HostedActivities>();

    // Learn.
    hosted.add<ActivityColors>("Colors");
    hosted.add<ActivityShapes>("Shapes");
}

}  // namespace plimble
