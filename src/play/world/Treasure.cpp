/*
 * Implements the things lying in a level that the mascot can take: coins, hearts, spices and
 * pumpkins. A Consumable is entered through meet, which lets the subclass's consume run a single
 * time and give its reward to the player. A Heart stands outside that path and changes no player,
 * so its caller has to apply value(). Each of them leaves the screen by an animation after it is
 * taken.
 */
#include "play/world/Treasure.h"

#include "app/App.h"
#include "app/consts/Numbers.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/mascot/Fruit.h"

namespace plimble {
namespace {

constexpr double kDensity = 0.1;
/// Up to this value a treasure is small change, and is taken without a fanfare.
constexpr int kSmallChange = 3;

void addBody(Node& object, const BodyOptions& options) { App::of(object).physics().addBody(&object, options); }

}  // namespace

Consumable::Consumable(Group& parent, std::string id, const Look& look, int value)
    : Image(parent, App::of(parent).assetLoader().getFrame(look.image, {.frame = look.frame})), value_(value) {
    setAsset(look.image);
    setId(std::move(id));
    setSize(size() * look.scale);
}

// The flag is set before consume runs, so meeting the picture again while it is still leaving
// gives nothing more.
void Consumable::meet(PlayerInstance& player) {
    if (!std::exchange(consumed_, true)) consume(player);
}

Treasure::Treasure(Group& parent, Vec2 topLeft, const TreasureOptions& options)
    : Consumable(parent, options.id, {options.image, options.frame, options.scale}, options.value) {
    setAnchor(anchor::kTopLeft);
    setPosition(topLeft);
    // The base constructor has already scaled the picture, so the radius follows the shown height
    // and not that of the asset.
    addBody(*this, {.type = BodyType::Static,
                    .density = kDensity,
                    .friction = 1,
                    .bounce = 0.1,
                    .radius = height() / 2,
                    .sensor = true});
}

void Treasure::consume(PlayerInstance& player) {
    player.coins += value();
    // Values 1 to 3 are silent, while 4 plays the sound, and so does 0.
    if (value() == 0 || value() > kSmallChange) {
        App::of(*this).music().playEventSound("treasure", {.startChannel = Music::treasureStartChannel});
    }
    fruit::driftAway(this);
}

Heart::Heart(Group& parent, Vec2 topLeft, int value, double scale)
    : Image(parent, App::of(parent).assetLoader().getFrame("heart")), value_(value) {
    setPose({.anchor = anchor::kTopLeft, .size = size() * scale, .id = "heart"});
    setPosition(topLeft);
    addBody(*this, {.type = BodyType::Static, .density = kDensity, .friction = 10, .bounce = 0, .sensor = true});
}

void Heart::consume() {
    // Hearts have no consumed flag: this check stops a call on one that has gone.
    if (!alive()) return;
    App::of(*this).music().playEventSound("treasure");
    fruit::driftAway(this);
}

// The kinds follow the regular fruits in the "fruits" sheet, so kind 1 is frame NUM_REG_FRUITS +
// 1, and the same number looks up the value.
Spice::Spice(Group& parent, Vec2 center, int kind, double scale)
    : Consumable(parent, "spice", {"fruits", consts::NUM_REG_FRUITS + kind, scale},
                 consts::fruitValue(consts::NUM_REG_FRUITS + kind)) {
    setPosition(center);
    fruit::makeLive(this);
}

void Spice::consume(PlayerInstance& player) {
    fruit::consume(this);
    player.startAfterBurner();
}

Pumpkin::Pumpkin(Group& parent, Vec2 foot) : Consumable(parent, "pumpkin", {"pumpkin"}, 0) {
    // Half the height is taken off so that the picture stands on foot: with foot at y = 300 and a
    // height of 40, it is placed at 280.
    setPosition(foot - Vec2{0, height() / 2});
    addBody(*this, {.type = BodyType::Static,
                    .density = kDensity,
                    .friction = 1,
                    .bounce = 0,
                    .radius = width() / 2,
                    .fixedRotation = true});
}

void Pumpkin::consume(PlayerInstance& player) {
    App::of(*this).music().playEventSound("bite");
    tween({.alpha = 0, .thenRemove = true});
    player.startShield();
}

}  // namespace plimble
