/*
 * Turns a direction word into a start, an end and a gait, then hands the figure to the runner for
 * that gait. The sprite must exist and have its scale before the way is planned, because its size
 * decides how far outside the screen it starts and how high it stands. The caller's callback is
 * chained to the sequence that the runner returns.
 */
#include "toolkit/rewards/MovingObject.h"

#include "app/App.h"
#include "app/AppState.h"
#include "engine/Random.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Antics.h"
#include "toolkit/animation/Runners.h"

namespace plimble::utils {
namespace {

constexpr Millis kFrameTime = 240ms;
constexpr Millis kSoundDelay = 500ms;

struct Crossing {
    enum class Gait { Glide, Pop, Hop };

    Vec2 from;
    Vec2 to;
    Gait gait = Gait::Glide;
};

// The words are tried in turn. One that matches none, such as "rotate" or an empty one, reaches
// the last line and crosses from left to right near the middle height.
Crossing planCrossing(App& app, const Node& sprite, std::string_view direction) {
    using enum Crossing::Gait;
    const AppState& state = app.state();
    const Bounds screen = state.visible();
    const auto around = [&](double middle, int reach) { return middle + app.random().draw(-reach, reach); };
    const auto low = [&] { return screen.bottom - app.random().draw(100, 200); };
    // The margin is one unscaled width. For a centred sprite that hides all of it up to a scale of
    // 2.
    const double left = screen.left - sprite.width();
    const double right = screen.right + sprite.width();
    const double shownHeight = sprite.height() * sprite.yScale();
    // The height at which the sprite's lower edge touches the bottom of the screen: 200 high at
    // scale 0.5, its centre is 50 above it.
    const double ground = screen.bottom - shownHeight / 2;

    if (direction == "right") return {{right, around(state.center.y, 200)}, {left, around(state.center.y, 100)}};
    if (direction == "topright") return {{right, around(screen.top, 200)}, {left, low()}};
    if (direction == "topleft") return {{left, around(screen.top, 200)}, {right, low()}};
    if (direction == "bottomRight") return {{right, ground}, {left, ground}};
    if (direction == "bottomLeft") return {{left, ground}, {right, ground}};
    if (direction == "bounceRight") return {{right, ground}, {left, ground}, Hop};
    if (direction == "bounceLeft") return {{left, ground}, {right, ground}, Hop};
    if (direction == "top") {
        const double x = around(state.center.x, 100);
        return {{x, screen.top - sprite.height()}, {around(x, 200), screen.bottom + sprite.height()}};
    }
    if (direction == "pop") {
        const double halfWidth = sprite.width() * sprite.xScale() / 2;
        // Half the shown width is kept free on both sides, so that the figure comes up whole. It
        // rises straight, with the same x at both ends.
        const double x = app.random().between(screen.left + halfWidth, state.maxContentX - halfWidth);
        return {{x, screen.bottom + shownHeight}, {x, ground}, Pop};
    }
    return {{left, around(state.center.y, 200)}, {right, around(state.center.y, 100)}};
}

Sequence cross(Owner& owner, const Ref<>& figure, const Crossing& way, Millis time) {
    figure->setPosition(way.from);
    switch (way.gait) {
        // A pop is given a quarter of the time, 1500 ms of the default 6000. A hop is given none,
        // so `time` has no effect on it.
        case Crossing::Gait::Pop: return runPopTransition(owner, figure, way.from, way.to, time / 4);
        case Crossing::Gait::Hop: return runBounceTransition(owner, figure, way.from, way.to, {.removeAtEnd = true});
        case Crossing::Gait::Glide: break;
    }
    return runLinearTransition(owner, figure, way.to, {.time = time, .removeAtEnd = true});
}

Ref<Sprite> addPlayingSprite(App& app, const Ref<Group>& parent, std::string_view id) {
    const auto asset = app.assetLoader().getAssetById(id);
    // An unknown asset counts as one frame, which keeps the time above zero. The time grows with
    // the count, 1200 ms for five frames, so that sheets of different lengths play at the same
    // pace.
    const int frames = asset ? asset->frameCount : 1;
    const auto sprite = app.assetLoader().NewSprite(
        parent, id, {{.name = std::string{id}, .count = frames, .time = frames * kFrameTime, .backAndForth = true}});
    if (sprite) sprite->play();
    return sprite;
}

}  // namespace

Ref<> showMovingObject(Owner& owner, const Ref<Group>& parent, std::string_view spriteId, MovingObjectOptions options) {
    App& app = App::of(owner);
    // The figure travels and the sprite jumps inside it, so that a tap does not throw it off its way.
    const Ref<Group> figure = parent->add();
    // The tap handler below gets this same angle, so that it and the sprite agree on the pose at
    // rest.
    const double restRotation = options.direction == "rotate" ? 90 : 0;
    const auto sprite =
        addPlayingSprite(app, figure, spriteId).with({.scale = options.scale, .rotation = restRotation});
    // Without a sprite the empty figure is taken away again, and `onComplete` still runs through a
    // sequence, so that a caller who waits for it can go on.
    if (!sprite) {
        figure->remove();
        owner.sequence().call(std::move(options.onComplete));
        return {};
    }
    sprite->swallowInput();
    sprite->onTap(onMovingObjectTap(app, owner, sprite, restRotation));

    cross(owner, figure, planCrossing(app, *sprite, options.direction), options.time)
        .call(std::move(options.onComplete));
    options.sound.playAfter(owner, kSoundDelay);
    return figure;
}

}  // namespace plimble::utils
