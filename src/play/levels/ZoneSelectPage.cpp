/*
 * Lays the zones out as cards in two rows and opens the level selection for the one tapped.
 * create() works out each zone's place and delay, addZone() builds its card, vehicle and count
 * unseen and lets them appear in turn, and open() leaves the choice in the app state before it
 * changes scene. Zones count from 1 everywhere but in the loop of create().
 */
#include "play/levels/ZoneSelectPage.h"

#include <fmt/core.h>

#include "app/AppState.h"
#include "app/Navigation.h"
#include "app/consts/Consts.h"
#include "app/consts/Playroom.h"
#include "app/profiles/Character.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/Finger.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr double kRowHeight = 320;
constexpr double kLabelDrop = 140;
constexpr double kPictureScale = 0.45;
constexpr Millis kInterval = 150ms;
/// Each zone's vehicle and count stand together on a card, which keeps the count off the grain of the wood.
constexpr Size kCardSize{360, 300};
constexpr double kCardDrop = 32;

}  // namespace

void ZoneSelectPage::create() {
    const AppState& state = app().state();
    utils::createBG(app(), view(), {.image = "woodBG"});

    const int count = app().consts().puzzleZoneNum;
    // Rounded up, so that the odd zone goes to the upper row: 5 zones make 3 columns, with 3 above
    // and 2 below. With no zones this is 0, but the loop that divides by it then never runs.
    const int columns = (count + 1) / 2;
    for (int index = 0; index < count; ++index) {
        // The half puts a card in the middle of its column: of 3 columns, the centres lie at 1/6,
        // 3/6 and 5/6 of the width. The row is a whole-number division, 0 or 1, which gives 160
        // above or below the centre.
        const Vec2 place{state.sceneX + (index % columns + 0.5) * state.screenW / columns,
                         state.center.y + (index / columns - 0.5) * kRowHeight};
        addZone(index + 1, place, index * kInterval);
    }
    utils::addBackButton(app(), view(), [this] { app().navigation().gotoMainScreen(); });
}

void ZoneSelectPage::addZone(int zone, Vec2 place, Millis delay) {
    // Zones beyond the last item begin again with the first.
    const char* vehicle = consts::playerItems[(zone - 1) % consts::playerItems.size()];
    // Made first, so that the vehicle and the count lie over it.
    const auto card =
        app().assetLoader().NewImageRect(view(), "popup3", kCardSize).at(place + Vec2{0, kCardDrop}).with({.alpha = 0});
    const auto picture =
        app().assetLoader().NewImage(view(), vehicle, {.scale = kPictureScale}).at(place).with({.alpha = 0});
    followFinger(picture, [this, zone](const Touch&) { open(zone); });

    const std::string progress =
        fmt::format("{}/{}", app().character().GetZoneNumCompletedItems(zone), app().consts().puzzleNumInZone);
    const auto label = ui::newText(app(), view(), progress,
                                   {.size = consts::messageTitleFontSize - 4, .color = consts::getHeaderColor()})
                           .at(place + Vec2{0, kLabelDrop})
                           .with({.alpha = 0});

    sequence()
        .wait(delay)
        .call([this] { app().music().playEventSound("pop"); })
        .tween(picture, {.alpha = 1})
        .alongside(card, {.alpha = 1})
        .alongside(label, {.alpha = 1})
        .call([this, picture] { utils::scaleTransition(*this, picture, 1, 0.2, {.time = 300ms}); });
}

void ZoneSelectPage::open(int zone) {
    app().state().defaultPackCurrZone = zone;
    app().navigation().gotoScene(consts::LevelSelectScreenName, {.fromScene = name()});
}

void ZoneSelectPage::trace(std::string_view event) const {
    if (app().state().debug) fmt::print(stderr, "{}: {}\n", name(), event);
}

}  // namespace plimble
