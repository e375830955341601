#include "play/host/Sky.h"

#include <cmath>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/Finger.h"
#include "toolkit/animation/Transitions.h"

namespace plimble {
namespace {

constexpr double kSunScale = 0.8;
constexpr double kCloudScale = 0.75;
constexpr int kDropsInAShower = 30;
/// The sun bobs and the clouds drift by a pixel or two in this time at most, and so are drawn ten times a second.
constexpr Millis kDriftStep = 100ms;

/// Counts any touch that does not sweep sideways, as the object drifts away under a slow finger.
void whenPoked(const Ref<>& object, Callback action) {
    followFinger(object, [action = std::move(action)](const Touch& touch) {
        if (std::abs(touch.travel().x) <= consts::swipeThresh) action();
    });
}

}  // namespace

Sun::Sun(Group& parent, Vec2 home) : Group(parent) {
    App& app = App::of(*this);
    setPosition(home);
    app.assetLoader().NewImage(this, "sun", {.scale = kSunScale});
    const auto face = app.assetLoader().NewImage(this, "faces", {.frame = app.random().draw(1, 4), .scale = kSunScale});
    face->setXScale(app.random().coinFlip() ? -1 : 1);

    utils::transitionObjRepeat(*this, this, {.scale = 1, .offset = {1, 10}, .time = 2400ms, .every = kDriftStep});
    whenPoked(this, [this, &app] {
        if (spin_.active()) return;
        // Its parts turn, as the bobbing keeps the whole upright.
        const double angle = app.random().coinFlip() ? 90 : -90;
        for (const Ref<>& part : children())
            spin_ = part->tween({.rotation = angle, .time = 1s, .ease = Ease::ThereAndBack});
    });
}

Cloud::Cloud(Group& parent, Vec2 home, const CloudOptions& options)
    : Group(parent), rainLayer_(options.rainLayer), glide_(App::of(parent).random().draw(60, 80)) {
    App& app = App::of(*this);
    setPosition(home);
    picture_ = app.assetLoader().NewImage(this, "cloud" + std::to_string(2 * options.set - app.random().draw(0, 1)),
                                          {.scale = kCloudScale});
    utils::transitionObjRepeat(
        *this, this,
        {.scale = 1, .offset = {options.drift, 0}, .time = options.driftTime, .delay = 500ms, .every = kDriftStep});
    whenPoked(picture_, [this] { react(); });
}

void Cloud::react() {
    if (gliding_.active()) return;
    if (++taps_ % 2 == 1) {
        gliding_ = picture_->tween({.x = taps_ % 4 == 1 ? -glide_ : 0, .time = 2s});
    } else if (!shower_.active()) {
        drops_ = 0;
        shower_ = every(250ms, [this] { addDrop(); });
    }
}

// No rain falls while the activity stands still, and the shower is longer by as much.
void Cloud::addDrop() {
    App& app = App::of(*this);
    if (!app.state().runMode) return;
    if (++drops_ == kDropsInAShower) shower_.cancel();
    const Vec2 start = picture_->toScreen({app.random().draw(1, 50) - 25, picture_->height() / 2 - 10});
    const auto drop = app.assetLoader().NewImage(rainLayer_, "drop").at(start).with({.id = "rain"});
    drop->tween({.dy = consts::designSize.height, .time = 4s, .thenRemove = true});

    const Body body = app.physics().addBody(
        drop, {.type = BodyType::Kinematic, .density = 0.001, .friction = 0.1, .bounce = 0.3, .sensor = true});
    body.onContact([drop, body](const Contact&) {
        body.remove();
        drop->tween({.alpha = 0, .time = 100ms, .thenRemove = true});
    });
}

}  // namespace plimble
