/*
 * Sends a chosen level to the handler in the parameters or, without one, to the shared start of
 * the game, and makes the stars that mark completed levels.
 */
#include "play/levels/LevelSelectView.h"

#include "app/App.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "media/assets/AssetLoader.h"

namespace plimble {

void LevelViewParams::choose(App& app, const LevelChoice& choice) const {
    onItemSelected ? onItemSelected(choice) : LevelSelectUtil::onItemSelected(app, choice);
}

Ref<> addCompletedStar(App& app, const Ref<Group>& item, int level, double scale) {
    const bool completed = app.character().IsCompletedItem(level, app.packManager().GetCurrentPackName());
    return app.assetLoader().NewImage(item, completed ? "starFull" : "starEmpty", {.scale = scale});
}

}  // namespace plimble
