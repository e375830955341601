/*
 * Runs the sticker book screen, which either shows the book at once or first plays a reward game.
 * In the second case `givePrize` decides between a rain, which leads straight out of the scene,
 * and a sticker, which is saved, flown into a new book and followed by the exit buttons. Leaving
 * and going on to the next level share one flag, so the scene navigates once.
 */
#include "play/prizes/MyStickers.h"

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "app/saves/DBManager.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"
#include "play/ending/Rewards.h"
#include "play/prizes/StickerBook.h"
#include "toolkit/Furniture.h"
#include "toolkit/HoldOverlay.h"
#include "toolkit/menus/ReviewCheck.h"

namespace plimble {
namespace {

constexpr double kSceneryScale = 1.5;
constexpr double kGoButtonSpace = 156;

}  // namespace

void MyStickers::create() {
    // The layers are made once and in this order, so rebuilding the contents of one does not
    // change what lies in front.
    scenery_ = view()->add();
    bookLayer_ = view()->add();
    prizeLayer_ = view()->add();
    addScenery();
    createView();
    // During a game there is no way out yet; `addExitButtons` brings it once the sticker has been
    // given.
    if (params().fromActivityId) return;

    utils::addBackButton(app(), view(), [this] { leave(); });
    utils::addScenePurchaseOverlay(*this, view(), {.y = app().state().sceneOriginY + 28});
}

void MyStickers::enter() { app().particleEffect().Begin(); }

void MyStickers::exit() { app().particleEffect().End(); }

void MyStickers::onDeviceSizeChange() {
    addScenery();
    // Building the view again would start a new game with other prizes, so a running show is left
    // as it is.
    if (!show_) createView();
}

void MyStickers::addScenery() {
    const AppState& state = app().state();
    AssetLoader& assets = app().assetLoader();
    scenery_->removeChildren();
    assets.NewImageRect(scenery_, state.hillsName, state.visible().size() * kSceneryScale)
        .at(state.center.x, state.maxContentFullY)
        .with({.anchor = anchor::kBottom});
    assets.NewImage(scenery_, "fun_park_Stickers", {.scale = kSceneryScale}).at(state.center);
    assets.NewImage(scenery_, "fun_kid_Language", {.scale = kSceneryScale})
        .at(state.sceneOriginX + 8, state.maxContentFullY - 8)
        .with({.anchor = anchor::kBottomLeft});
}

void MyStickers::createView() {
    if (const auto game = params().fromActivityId) {
        show_ = prizeLayer_->add<PrizeShow>(*game, [this](const PrizeItem& prize) { givePrize(prize); });
    } else {
        bookLayer_->removeChildren();
        bookLayer_->add<StickerBook>();
    }
}

void MyStickers::givePrize(const PrizeItem& prize) {
    bool& lastWasSticker = app().state().lastWasSticker;
    // The old flag is read before the new one is written. After a prize that rained, a bulb is
    // kept and sets the flag; a bulb right after that rains and clears it.
    lastWasSticker = !prize.rainsAfter(lastWasSticker);
    if (!lastWasSticker) return show_->rain(prize, [this] { hasNextLevel() ? onNextButtonPressed() : leave(); });

    // It is the child's from this moment, however the celebration ends.
    const auto earlier = static_cast<int>(app().character().GetWinItems().size());
    app().character().SetWinItem(earlier + 1, prize.picture);
    app().dbManager().saveCharacter();

    // Made only after the item is stored, because its last sticker is taken to be the prize. With
    // 5 earlier items the prize has slot 6, but index 5 in `placeOf`.
    const auto book = bookLayer_->add<StickerBook>(
        BookOptions{.opensAtEnd = true, .spaceAtRight = hasNextLevel() ? kGoButtonSpace : 0});
    show_->stick(prize,
                 {.album = book, .sticker = book->stickers().back(), .place = book->placeOf(earlier), .onDone = [this] {
                      addExitButtons();
                  }});
}

void MyStickers::addExitButtons() {
    utilsUI::checkReview(app());
    utils::addBackButton(app(), view(), [this] { leave(); });
    if (hasNextLevel()) addGoButton(*this, view(), [this] { onNextButtonPressed(); });
}

bool MyStickers::hasNextLevel() const { return app().packManager().GetCurrentPackName() != PackManager::dailyDirName; }

void MyStickers::onNextButtonPressed() {
    // Never reset, so a double tap, or a tap on each of the two buttons, has one effect.
    if (!std::exchange(leaving_, true)) app().navigation().LevelUp();
}

void MyStickers::leave() {
    if (!std::exchange(leaving_, true)) app().navigation().returnTo(params().fromScene);
}

}  // namespace plimble
