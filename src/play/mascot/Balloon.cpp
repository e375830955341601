/*
 * Makes a balloon that answers two things: a tap, which moves it through drift(), and the mascot's
 * touch, which reaches meet() through the Pickup interface. Its body is a kinematic sensor, so it
 * reports contacts without pushing the mascot or falling.
 */
#include "play/mascot/Balloon.h"

#include "app/App.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr double kStep = 60;
constexpr int kStepsToComeHome = 3;

ImageFrame balloonFrame(App& app, std::optional<int> frame) {
    return app.assetLoader().getFrame("balloons", {.frame = frame ? *frame : app.random().draw(1, Balloon::kColors)});
}

}  // namespace

Balloon::Balloon(Group& parent, Vec2 home, std::optional<int> frame, std::function<void(const Ref<Balloon>&)> onTapped)
    : Image(parent, balloonFrame(App::of(parent), frame)), home_(home) {
    App& app = App::of(parent);
    setId(kId);
    setSize(size() * kScale);
    setPosition(home);
    app.physics().addBody(this,
                          {.type = BodyType::Kinematic, .density = 0.1, .friction = 0, .bounce = 0, .sensor = true});
    whenTapped([this, &app, onTapped = std::move(onTapped)] {
        drift();
        if (onTapped) onTapped(this);
        app.music().playEventSound("pop");
    });
}

void Balloon::drift() {
    // Goes 1, 2, 0. The first two taps lift it by 60 from its present height, at 15 and then 30
    // left of home, and the third brings it back.
    steps_ = (steps_ + 1) % kStepsToComeHome;
    tween({.position = steps_ == 0 ? home_ : Vec2{home_.x - steps_ * kStep / 4, y() - kStep}});
}

void Balloon::meet(PlayerInstance& player) {
    // The mascot can touch it again, but it must enter the list only once.
    if (std::exchange(taken_, true)) return;
    player.balloons.push_back(this);
    if (player.facesLeft()) setXScale(-xScale());
    App::of(*this).music().playEventSound("hehe");
}

}  // namespace plimble
