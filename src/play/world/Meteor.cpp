/*
 * Builds a tappable falling rock from one row of a table that fixes its tilt, course, escape and
 * place of appearance. Create draws the row and a place in it, and the constructor adds a sensor
 * body and the tap handler. The physics does not pull the rock: a game moves it by course(). It
 * ends in flyOff after a tap or in onHitGround on the floor, and both fade or move it with a tween
 * that then removes it.
 */
#include "play/world/Meteor.h"

#include <array>

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Numbers.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "media/ParticleEffect.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

struct Approach {
    double rotation;
    Vec2 course;
    Vec2 escape;   ///< How far a tap sends it.
    Bounds start;  ///< Where it may appear, from the top of the screen.
};

constexpr Size kScreen = consts::designSize;

/// In the order of `Meteor::From`.
constexpr std::array<Approach, 3> kApproaches{{
    {consts::meteorRotations::upleft, {3, 3}, {kScreen.width, kScreen.height}, {180, 40, 299, 60}},
    {consts::meteorRotations::upright, {-2, 3}, {-kScreen.width, kScreen.height}, {301, 40, 420, 60}},
    {consts::meteorRotations::right, {-2, 2.1}, {-kScreen.width, kScreen.height / 4}, {420, 100, 460, 160}},
}};

const Approach& approach(Meteor::From from) { return kApproaches[static_cast<std::size_t>(from)]; }

}  // namespace

Meteor::Meteor(Group& parent, Vec2 position, From from)
    : Image(parent, App::of(parent).assetLoader().getFrame("meteor")), from_(from) {
    App& app = App::of(*this);
    setPose({.anchor = anchor::kBottom, .rotation = approach(from).rotation, .id = "meteor"});
    setPosition(position);
    whenTapped([this] { flyOff(); });

    // A square as wide as the picture, at its lower end: a picture 60 wide and 100 high gets a 60
    // by 60 box centred at y = 20.
    const Bounds head = Bounds::around({0, (height() - width()) / 2}, {width(), width()});
    const Body body = app.physics().addBody(this, {.box = head, .sensor = true});
    body.setGravityScale(0);
    body.onContact([this, &state = app.state()](const Contact& contact) {
        // Touching the floor counts at the start of a contact, and not while the game is paused or
        // no run is on.
        if (contact.began && contact.other->id() == "floor" && state.runMode && !state.pause) onHitGround();
    });
}

Ref<Meteor> Meteor::Create(const Ref<Group>& parent) {
    if (!parent) return {};
    App& app = App::of(*parent);
    Random& random = app.random();
    const auto from = static_cast<From>(random.index(kApproaches.size()));
    const Bounds& start = approach(from).start;
    const Vec2 place{random.between(start.left, start.right), random.between(start.top, start.bottom)};
    // The start bounds are measured on the screen, so sceneY shifts them to the scene: a drawn y
    // of 50 with sceneY at -200 gives -150.
    return parent->add<Meteor>(place + Vec2{0, app.state().sceneY}, from);
}

Vec2 Meteor::course() const { return approach(from_).course; }

void Meteor::flyOff() {
    // Cleared before the flight starts, so that a second tap cannot add another tween.
    onTap(nullptr);
    tween({.position = position() + approach(from_).escape, .time = 2s, .thenRemove = true});
}

void Meteor::onHitGround() {
    // The exchange marks the landing and tests it in one step, so a further contact during the
    // fade brings no second burst.
    if (!alive() || std::exchange(landed_, true)) return;
    const ImageBurst threeSparks{.sheet = "particles", .frames = 1, .rate = 30, .emissionTime = 120ms};
    App::of(*this).particleEffect().AddDirectionalParticle(Ref<>{this}, rotation(), threeSparks);
    tween({.alpha = 0, .time = 550ms, .thenRemove = true});
}

}  // namespace plimble
