/*
 * Moves a bunny between its rest and its raised place, and keeps the two flags that tell which
 * moves are allowed. `popUp` sets `popping_`, `zap` claims the bunny for one hammer, and `duck`
 * clears both flags once it is hidden. After a successful `zap` the caller has to see to it that
 * `duck` follows, as the timed one is cancelled.
 */
#include "activities/games/bunnies/Bunny.h"

#include "app/App.h"
#include "app/consts/Numbers.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr Vec2 kSign{40, -64};
constexpr double kRise = 120;
constexpr double kDodge = 120;
constexpr Millis kMoveTime = 300ms;
constexpr Millis kStayTime = 3s;

}  // namespace

Bunny::Bunny(Group& parent, Vec2 rest, bool mirrored) : Group(parent), rest_(rest) {
    // The image alone is flipped. The sign merely moves to the other side, so its symbol stays
    // readable.
    const double side = mirrored ? -1 : 1;
    setPose({.alpha = 0, .id = "bunny"});
    setPosition(rest);
    App::of(parent).assetLoader().NewImage(this, "bunny")->setXScale(side);
    sign_ = add().at(side * kSign.x, kSign.y);
}

void Bunny::hold(int value, const Symbols& symbols) {
    value_ = value;
    sign_->removeChildren();
    symbols.write(sign_, value, {.size = consts::titleFontSize});
}

// The height is counted from the rest and not from the present place, so `zap` can use it halfway
// up or down and still end at the same spot.
Tween Bunny::rise() const { return {.y = rest_.y - kRise, .alpha = 1, .time = kMoveTime, .ease = Ease::OutCirc}; }

void Bunny::popUp(Callback onTired) {
    popping_ = true;
    App::of(*this).music().playEventSound("pop");
    sequence().tween(this, rise()).wait(kStayTime).call(std::move(onTired));
}

bool Bunny::zap() {
    // `zapped_` is set just when the bunny is popping, and a second hammer finds it set and gets
    // false.
    if (!popping_ || std::exchange(zapped_, true)) return false;
    // Drops the pending wait with its `onTired`, and also a duck that is under way, so that the
    // bunny cannot vanish before the hammer lands.
    cancelAll();
    tween(rise());
    return true;
}

void Bunny::dodge(Callback onDone) {
    sequence()
        .tween(this, {.dx = kDodge, .time = 350ms, .delay = 300ms})
        .call([this] { App::of(*this).music().playEventSound("hehe"); })
        .call(std::move(onDone));
}

void Bunny::duck(Callback onHidden) {
    App::of(*this).music().playEventSound("partReturn");
    // Going back to `rest_` undoes the sideways slide of `dodge` as well as the rise. The flags
    // fall before `onHidden`, so the bunny is free again when that runs.
    sequence()
        .tween(this, {.position = rest_, .alpha = 0, .time = kMoveTime, .ease = Ease::InBack})
        .call([this] { popping_ = zapped_ = false; })
        .call(std::move(onHidden));
}

}  // namespace plimble
