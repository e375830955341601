/*
 * Stages a reward game in the middle of the screen and then the handing over of its prize. The
 * constructor draws the prizes and starts the wheel or the scratch card, whose result goes
 * straight to the owner's listener. The owner answers with `rain` or `stick`, and `stick` runs the
 * flight of the prize while `openAlbum` brings in the album beside it.
 */
#include "play/prizes/PrizeShow.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "app/profiles/Character.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/ending/Rewards.h"
#include "play/prizes/BonusWheel.h"
#include "play/prizes/ScratchView.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr double kGameScale = 0.65;
constexpr double kShrunkGameScale = 0.45;
/// The wheel hangs a little low, to leave room for its pointer.
constexpr double kWheelDrop = 6;
constexpr Millis kBeat = 500ms;
constexpr Millis kPulseTime = 800ms;
constexpr Millis kFlightTime = 800ms;
constexpr Millis kAdmireTime = 800ms;

}  // namespace

PrizeShow::PrizeShow(Group& parent, LevelEndActivity game, PrizeListener onWon) : Group(parent) {
    App& app = App::of(*this);
    auto prizes = drawPrizes(app.random(), app.character().GetWinItems(), app.state().bonusWheelItemsNum);
    game_ = add().at(app.state().center).with({.alpha = 0, .id = "rewardGame"});
    addRays();
    if (game == LevelEndActivity::scratch) {
        // The card has a single prize, settled before the child scratches; the wheel takes the
        // whole draw.
        play_ = game_->add<ScratchView>(prizes.front(), std::move(onWon));
    } else {
        play_ = game_->add<BonusWheel>(std::move(prizes), kGameScale, std::move(onWon)).at(0, kWheelDrop);
    }
    game_->tween({.alpha = 1, .time = 300ms});
}

void PrizeShow::addRays() {
    constexpr Size kRaysSize{1700, 1700};
    rays_ = App::of(*this).assetLoader().NewImageRect(game_, "prizeRays", kRaysSize);
    rays_->tween({.dRotation = 360, .time = 60s, .iterations = kForever});
}

void PrizeShow::rain(const PrizeItem& prize, Callback onDone) {
    utils::createItemDropEffect(*this, this, prize.rain, std::move(onDone));
}

void PrizeShow::stick(const PrizeItem& prize, const StickerDelivery& delivery) {
    App& app = App::of(*this);
    delivery.album->setAlpha(0);
    delivery.sticker->setVisible(false);
    app.music().playEventSound("pop");
    after(kBeat, [&app] { app.music().playEventSound("cheer"); });

    const auto picture = app.assetLoader().NewImage(this, prize.picture.name, {.frame = prize.picture.index});
    picture.at(app.state().center).with({.id = "prize"});
    // `openAlbum` starts a sequence of its own, and this one goes on at once. Both then wait
    // `kBeat`, so the album begins to appear just as the prize takes off. The steps hold copies of
    // `delivery`, since they run after this call has returned.
    utils::scaleTransition(*this, picture, 2, 0.4, {.time = kPulseTime})
        .call([this, delivery] { openAlbum(delivery); })
        .tween(picture, {.position = delivery.place,
                         .scale = delivery.sticker->xScale(),
                         .time = kFlightTime,
                         .delay = kBeat,
                         .thenRemove = true})
        .call([sticker = delivery.sticker] { sticker->setVisible(true); })
        .call(delivery.onLanded)
        .wait(kAdmireTime)
        .call(delivery.onDone);
}

void PrizeShow::openAlbum(const StickerDelivery& delivery) {
    // The wheel is already drawn at 0.65 inside a group of scale 1, so the group goes to 0.45 /
    // 0.65, about 0.69, to make it look like 0.45. If `play_` is 650 high and the room 400, the
    // smaller 400 / 650, about 0.62, wins.
    double shrink = kShrunkGameScale / kGameScale;
    if (delivery.room > 0 && play_) shrink = std::min(shrink, delivery.room / play_->bounds().height());
    sequence()
        .wait(kBeat)
        .tween(delivery.album, {.alpha = 1})
        .alongside(rays_, {.alpha = 0, .thenRemove = true})
        .alongside(game_, {.scale = shrink, .alpha = delivery.gameStays ? 1 : 0})
        .call([this, gameStays = delivery.gameStays] {
            if (!gameStays) game_->remove();
            launchFireworks(*this, this);
        });
}

}  // namespace plimble
