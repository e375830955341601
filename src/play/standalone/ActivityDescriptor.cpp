#include "play/standalone/ActivityDescriptor.h"

#include <stdexcept>

namespace plimble {

void StandaloneActivities::add(ActivityDescriptor descriptor) {
    if (byName_.contains(descriptor.sceneName))
        throw std::invalid_argument("a second activity is named " + descriptor.sceneName);
    const auto& [name, added] = *byName_.emplace(descriptor.sceneName, std::move(descriptor)).first;
    order_.push_back(name);

    Navigation& navigation = app_.navigation();
    navigation.addActivity(
        name,
        [&added](App& app, SceneParams params) -> std::unique_ptr<TrackedScene> {
            auto scene = added.make(app, std::move(params));
            scene->describeAs(added);
            return scene;
        },
        added.hasLevel);
    for (const auto& [page, make] : added.pages) navigation.addScene(page, make);
    if (added.levelView) {
        auto& views = app_.module<LevelSelectViews>().byPackType;
        for (const std::string& type : added.packTypes) views.insert_or_assign(type, *added.levelView);
    }
}

std::vector<const ActivityDescriptor*> StandaloneActivities::all() const {
    std::vector<const ActivityDescriptor*> activities;
    for (const std::string& name : order_) activities.push_back(&byName_.find(name)->second);
    return activities;
}

const ActivityDescriptor* StandaloneActivities::find(std::string_view sceneName) const {
    const auto found = byName_.find(sceneName);
    return found == byName_.end() ? nullptr : &found->second;
}

}  // namespace plimble
