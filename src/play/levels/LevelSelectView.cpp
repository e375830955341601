#include "play/levels/LevelSelectView.h"

#include "app/App.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/PictureViews.h"

namespace plimble {
namespace {

Ref<> createPictureView(App& app, const LevelViewParams& params) {
    if (isChosenByZone(app)) return zonePuzzleSelectView::create(app, params);
    return puzzleSelectView::create(app, params);
}

}  // namespace

LevelSelectViews::LevelSelectViews()
    : byPackType{
          {"Puzzle", {createPictureView, {0, 20}}},
      } {}

void LevelViewParams::choose(App& app, const LevelChoice& choice) const {
    onItemSelected ? onItemSelected(choice) : LevelSelectUtil::onItemSelected(app, choice);
}

Ref<> addCompletedStar(App& app, const Ref<Group>& item, int level, double scale) {
    const bool completed = app.character().IsCompletedItem(level, app.packManager().GetCurrentPackName());
    return app.assetLoader().NewImage(item, completed ? "starFull" : "starEmpty", {.scale = scale});
}

}  // namespace plimble
