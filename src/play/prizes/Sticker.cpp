/*
 * Shows a prize's picture fitted into a given room, and moves it either on request with `play` or
 * now and then through `keepWiggling`.
 */
#include "play/prizes/Sticker.h"

#include <algorithm>
#include <array>

#include "app/App.h"
#include "app/profiles/ProfilesFile.h"
#include "engine/Random.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr std::array kPlaySounds{"partPick", "partReturn", "appear", "hide", "draw"};
constexpr Millis kWiggleInterval = 2500ms;
constexpr double kPulse = 0.2;
constexpr double kRockAngle = 20;

}  // namespace

Sticker::Sticker(Group& parent, const WinItem& item, Size room)
    : Image(parent, App::of(parent).assetLoader().getFrame(item.name, {.frame = item.index})) {
    setAsset(item.name);
    // The smaller ratio keeps the whole picture inside: 200 by 125 in a room of 100 by 100 gets
    // 0.5 and not 0.8.
    if (imageFrame()) setScale(std::min(room.width / width(), room.height / height()));
}

void Sticker::play(Vec2 offset, double rotation) {
    // A jump must not start during another, because the position at this moment is the one it
    // returns to.
    if (!alive() || playing()) return;
    App& app = App::of(*this);
    app.music().playEventSound(app.random().pick(kPlaySounds));
    parent()->toFront();
    play_ = sequence()
                .tween(this, {.position = position() + offset, .rotation = rotation, .time = 300ms})
                .tween(this, {.position = position(), .time = 250ms});
}

void Sticker::wiggle() {
    // Lists may still hold stickers that were erased, or hidden ones whose prize has yet to land.
    if (!alive() || !visible() || playing()) return;
    if (App::of(*this).random().coinFlip()) {
        utils::scaleTransition(*this, this, xScale(), kPulse);
    } else {
        utils::rotateTransition(*this, this, kRockAngle);
    }
}

Task keepWiggling(Owner& owner, const std::vector<Ref<Sticker>>& stickers) {
    // Refers to the caller's list, so stickers added later take part as well.
    const auto wiggleOne = [&random = App::of(owner).random(), &stickers] {
        if (!stickers.empty()) random.pick(stickers)->wiggle();
    };
    wiggleOne();
    return owner.every(kWiggleInterval, wiggleOne);
}

}  // namespace plimble
