/*
 * Describes the path-joining activity to the rest of the program: its scene, the pack type it
 * plays, its level view, its page for choosing a part, and the two levels of its showcase.
 */
#include "activities/board/flow/Flow.h"

#include "activities/board/flow/ActivityFlow.h"
#include "activities/board/flow/FlowViews.h"
#include "app/consts/SceneNames.h"

namespace plimble {

ActivityDescriptor pathGrid() {
    constexpr int kLargestBoard = 240;  // the last of the second part, ten by ten
    return describe<ActivityFlow>({.sceneName = consts::FlowSceneName,
                                   .packTypes = {"Flow"},
                                   .levelView = flowLevelView(),
                                   .pages = {{consts::flowPackSelectScreenName,
                                              [](App& app, SceneParams params) {
                                                  // Built anew whenever the page is asked for; the
                                                  // parameters arrive by value and are handed on.
                                                  return std::make_unique<FlowPackSelectPage>(app, std::move(params));
                                              }}},
                                   .showcase = {{consts::FlowSceneName, consts::FlowPackName, 1},
                                                {"activityFlowLarge", consts::FlowPackName, kLargestBoard}}});
}

}  // namespace plimble
