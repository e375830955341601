/*
 * Gives a scene its view, hidden at first, and removes the view and all owned objects with it.
 */
#include "engine/scenes/Scene.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"

namespace plimble {

Scene::Scene(Engine& engine) : Owner(engine), view_(engine.scenes().layer()->add().with({.visible = false})) {}

Scene::~Scene() {
    removeOwned();
    view_->remove();
}

void Scene::keep(const Ref<>& object) {
    if (!object) return;
    if (closed()) return object->remove();
    // Drops references to objects already gone, so the list does not keep growing.
    std::erase_if(owned_, [](const Ref<>& each) { return !each; });
    owned_.push_back(object);
}

void Scene::removeOwned() {
    // Emptied first, so a second call finds nothing to remove.
    for (const Ref<>& object : std::exchange(owned_, {})) object->remove();
}

}  // namespace plimble
