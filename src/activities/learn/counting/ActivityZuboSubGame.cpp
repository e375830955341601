/*
 * Runs the mascot between invisible walls until it has caught enough balloons, then lets it rise
 * off the screen. activate switches on its body, the physics and a step for each frame; step calls
 * run until the catch is complete, and moves the mascot by hand after that. deactivate returns
 * everything to the waiting state, and the constructor uses it to set that state up. onDone_ is
 * expected to lead to deactivate.
 */
#include "activities/learn/counting/ActivityZuboSubGame.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppState.h"
#include "engine/display/Shapes.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "play/mascot/AvatarEffect.h"

namespace plimble {
namespace {

constexpr double kRunSpeed = 120;
constexpr double kRisePerFrame = 3;
constexpr double kOutOfSight = 128;  ///< Above the top of the screen.
constexpr double kWallThickness = 10;

}  // namespace

ActivityZuboSubGame::ActivityZuboSubGame(Group& parent, Callback onDone, Callback onTapped)
    : Group(parent), onDone_(std::move(onDone)), onTapped_(std::move(onTapped)) {
    const AppState& screen = App::of(*this).state();
    home_ = {screen.sceneX + 80, screen.center.y + 240};
    addWalls();
    mascot_ = add<PlayerInstance>(home_);
    // Needs mascot_ to exist, as it moves the mascot home and sets its tap handler.
    deactivate();
}

void ActivityZuboSubGame::addWalls() {
    App& app = App::of(*this);
    const AppState& screen = app.state();
    const auto addWall = [&](const char* id, Vec2 center, Size size) {
        app.physics().addBody(add<Rect>(size, kTransparent).at(center).with({.id = id}),
                              {.type = BodyType::Static, .density = 1000, .friction = 0.3, .bounce = 0.5});
    };
    const Size upright{kWallThickness, screen.screenH}, level{screen.screenW, kWallThickness};
    addWall("lWall", {screen.sceneX - kWallThickness, screen.center.y}, upright);
    // The side walls lie just outside the view: with the scene's left at 0, the left wall covers x
    // -15 to -5.
    addWall("rWall", {screen.maxContentX + kWallThickness, screen.center.y}, upright);
    // From the bottom of a tall window no jump would reach the balloons.
    constexpr double kLowestFloor = 384;
    // With the centre at 500 and the bottom at 1000 the floor lies at 884; in lower windows it is
    // at the bottom edge.
    addWall("floor", {screen.center.x, std::min(screen.maxContentY, screen.center.y + kLowestFloor)}, level);
    addWall("ceiling", {screen.center.x, screen.sceneY - kWallThickness}, level);
}

void ActivityZuboSubGame::activate(int balloonsToCatch) {
    balloonsToCatch_ = balloonsToCatch;
    active_ = true;
    finished_ = false;
    // A hop left running from the waiting state would move the mascot while physics does too.
    hop_.cancel();
    mascot_->body().setActive(true);
    mascot_->Begin(PlayerInstance::Taps::Ignored);
    mascot_->whenTapped([this] {
        mascot_->jump();
        if (onTapped_) onTapped_();
    });

    Physics& physics = App::of(*this).physics();
    physics.setGravity({0, 10});
    physics.start();
    eachFrame([this] { step(); });
}

void ActivityZuboSubGame::deactivate() {
    active_ = false;
    cancelAll();
    halt();
    mascot_->balloons.clear();
    mascot_->setPosition(home_);
    mascot_->ResetSeq();
    mascot_->whenTapped([this] {
        // Taps during a hop are ignored, so hops do not pile up.
        if (!hop_.active()) hop_ = hopOnTheSpot(*this, mascot_);
    });
}

void ActivityZuboSubGame::step() {
    const AppState& screen = App::of(*this).state();
    if (screen.pause || !screen.runMode) return;
    finished_ ? mascot_->moveBy({0, -kRisePerFrame}) : run();
    carryBalloons();
    // This comes last because onDone_ may call deactivate, which puts the mascot back home.
    // Without that call the condition would stay true and onDone_ would be called again on the
    // next frame.
    if (finished_ && mascot_->y() < screen.sceneY - kOutOfSight) onDone_();
}

void ActivityZuboSubGame::run() {
    const Body& body = mascot_->body();
    // Only the sideways speed is set anew in each frame; the vertical one is kept, or jumps and
    // gravity would have no effect.
    body.setVelocity({mascot_->facesLeft() ? -kRunSpeed : kRunSpeed, body.velocity().y});
    if (std::ssize(mascot_->balloons) < balloonsToCatch_) return;

    finished_ = true;
    App::of(*this).music().playEventSound("cheer");
    // The body has to leave the world before step lifts the mascot by 3 a frame, or gravity would
    // pull against the rise.
    halt();
    mascot_->SetSeq(PlayerSeqName::slide);
}

/// Out of the world, the mascot neither falls nor touches a balloon too early, which it then would not catch.
void ActivityZuboSubGame::halt() {
    mascot_->End();
    mascot_->body().setVelocity({});
    mascot_->body().setActive(false);
}

void ActivityZuboSubGame::carryBalloons() {
    const double facing = mascot_->facesLeft() ? -1 : 1;
    const Vec2 hand = mascot_->position() - Vec2{10 * facing, mascot_->height() / 4};
    for (int i = 1; const Ref<>& balloon : mascot_->balloons) {
        // The remainders spread the balloons into a bunch: facing right, the first is turned by
        // -30 degrees, the third by 0 and the sixth by 45, and the seventh starts over at -45.
        // Facing left mirrors the angles.
        balloon.at(hand - Vec2{0, 10 * (i % 5)}).with({.xScale = facing, .rotation = (15 * (i % 7) - 45) * facing});
        ++i;
    }
}

}  // namespace plimble
