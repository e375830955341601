/*
 * Joins the activity's scene, its level view and its part page in one descriptor, so that callers
 * need only the single function declared in the header.
 */
#include "activities/board/spotdiff/SpotDiff.h"

#include "activities/board/spotdiff/ActivitySpotDiff.h"
#include "activities/board/spotdiff/SpotDiffViews.h"
#include "app/consts/SceneNames.h"

namespace plimble {

ActivityDescriptor spotDiff() {
    return describe<ActivitySpotDiff>({.sceneName = consts::SpotDiffSceneName,
                                       .packTypes = {"SpotDiff"},
                                       .levelView = spotDiffLevelView(),
                                       .pages = {{consts::spotDiffPackSelectScreenName,
                                                  [](App& app, SceneParams params) {
                                                      // The page is made only when this function is
                                                      // called, and the parameters are moved into it
                                                      // because nothing here uses them afterwards.
                                                      return std::make_unique<SpotDiffPackSelectPage>(
                                                          app, std::move(params));
                                                  }}},
                                       .showcase = {{consts::SpotDiffSceneName, consts::SpotDiffPackName, 1}}});
}

}  // namespace plimble
