/*
 * Takes in an activity's descriptor and passes its parts on: its scene maker and pages to the
 * navigation, its level view to the level-selection page.
 */
#include "play/standalone/ActivityDescriptor.h"

#include <algorithm>
#include <stdexcept>

namespace plimble {

void StandaloneActivities::add(ActivityDescriptor descriptor) {
    // Checked before anything is stored or registered, so a refused descriptor leaves no trace.
    if (std::ranges::find(added_, descriptor.sceneName, &ActivityDescriptor::sceneName) != added_.end())
        throw std::invalid_argument("a second activity is named " + descriptor.sceneName);
    const ActivityDescriptor& added = added_.emplace_back(std::move(descriptor));

    Navigation& navigation = app_.navigation();
    navigation.addActivity(
        added.sceneName,
        [&added](App& app, SceneParams params) -> std::unique_ptr<TrackedScene> {
            auto scene = added.make(app, std::move(params));
            scene->describeAs(added);
            return scene;
        },
        added.hasLevel);
    for (const auto& [page, make] : added.pages) navigation.addScene(page, make);
    if (added.levelView) {
        auto& views = app_.module<LevelSelectViews>().byPackType;
        // If two activities name the same pack type, the view of the one added later holds.
        for (const std::string& type : added.packTypes) views.insert_or_assign(type, *added.levelView);
    }
}

}  // namespace plimble
