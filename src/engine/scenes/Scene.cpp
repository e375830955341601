#include "engine/scenes/Scene.h"

#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"

namespace plimble {

Scene::Scene(Engine& engine) : Owner(engine), view_(engine.scenes().layer()->add().with({.visible = false})) {}

Scene::~Scene() { view_->remove(); }

}  // namespace plimble
