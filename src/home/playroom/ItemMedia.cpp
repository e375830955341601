#include "home/playroom/ItemMedia.h"

#include "app/App.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"

namespace plimble {

Ref<> addPictureOf(const SaleItem& item, const Ref<Group>& parent) {
    // The figures are drawn for the loading screen; at that size they would tower over the playhouse.
    constexpr double kFigureSize = 0.7;
    const double size = item.category == SaleCategory::Players ? kFigureSize : 1;
    return App::of(*parent).assetLoader().NewImage(parent, item.imageName, {.frame = item.imageIndex, .scale = size});
}

void playSoundOf(const SaleItem& item, App& app) {
    if (!item.sound.empty()) app.music().playEventSoundOnce(item.sound, "items", {.fadeAfter = 2s});
}

Ref<> addBlankCard(const Ref<Group>& parent) {
    return App::of(*parent).assetLoader().NewImageRect(parent, "profileBG", kCardSize);
}

}  // namespace plimble
