/*
 * Describes dot to dot to the rest of the app by tying the game scene to its pack type, its level
 * page and a showcase level. The page gets its thumbnails through a callback for the chosen size.
 */
#include "activities/board/dots/Dots.h"

#include "activities/board/dots/ActivityDots.h"
#include "activities/board/dots/BgManagerDots.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/SceneNames.h"
#include "play/levels/DotsSelectView.h"

namespace plimble {
namespace {

std::vector<LevelThumbnail> thumbnailsOf(App& app, SizeOption size) {
    std::vector<LevelThumbnail> thumbnails;
    for (const DotsLevelItem& item : bgManagerDots::getThumbnails(app, size))
        thumbnails.push_back({item.id, item.thumbnail});
    return thumbnails;
}

}  // namespace

ActivityDescriptor dotToDot() {
    // The page works on dotsNumSize, the same setting from which DotsLevel::current makes a list
    // when there is none.
    return describe<ActivityDots>(
        {.sceneName = consts::DotsSceneName,
         .packTypes = {"Dots"},
         .levelView = dotsSelectView::levelView(thumbnailsOf, &AppState::dotsNumSize, {.rows = 3, .cols = 4}),
         .showcase = {{consts::DotsSceneName, "zubodots", 1}}});
}

}  // namespace plimble
