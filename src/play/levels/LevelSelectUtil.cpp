#include "play/levels/LevelSelectUtil.h"

#include "app/Navigation.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "toolkit/Loading.h"

namespace plimble {
namespace {

void record(App& app, const LevelChoice& choice) {
    const PackData* pack = app.packManager().GetCurrentPackData();
    if (pack && pack->isPuzzle()) app.character().SetZone({pack->zoneOfLevel(choice.id).value_or(0)});

    std::optional<MyCreationType> customType;
    if (choice.isCustom) customType = choice.customType.value_or(MyCreationType::Puzzle);
    app.character().SetLevel(choice.id, customType);
}

}  // namespace

void LevelSelectUtil::onItemSelected(App& app, const LevelChoice& choice) {
    TrackedScene* scene = app.navigation().currentScene();
    if (!scene || scene->preLoader) return;
    record(app, choice);

    // The loader keeps new touches off the scene, but a finger that is already down could still choose another pack.
    app.engine().input().releaseAll();
    utils::startPreLoader(*scene, scene->view(), [&app] {
        if (!app.navigation().StartGame()) app.engine().scenes().reload();
    });
}

}  // namespace plimble
