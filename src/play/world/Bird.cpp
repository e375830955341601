/*
 * A flapping sprite with two ways to dodge. A tap sends it round a fixed cycle of perches near its
 * home, while a hit moves it on from wherever it is. Both end in `glideTo`, so the latest glide
 * replaces the one before. The size of its moves is drawn once for each bird.
 */
#include "play/world/Bird.h"

#include <array>

#include "app/App.h"
#include "app/consts/Numbers.h"
#include "engine/Random.h"
#include "engine/physics/Physics.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"

namespace plimble {
namespace {

constexpr std::array kSheets{"bird1", "bird2", "bird3", "bird4"};
/// From its home, in multiples of its own offset.
constexpr std::array<Vec2, 3> kPerches{{{0, 0}, {-1, 0}, {-1, -0.5}}};

ImageSheet drawSheet(App& app) { return app.assetLoader().GetImageSheet(app.random().pick(kSheets)); }

}  // namespace

Bird::Bird(Group& parent, Vec2 home)
    : Sprite(parent, drawSheet(App::of(parent)), {{.name = "bird", .count = 3, .time = 180ms, .backAndForth = true}}),
      home_(home),
      offset_(App::of(parent).random().draw(80, 120)) {
    setId("bird");
    setPosition(home);
    // A sensor reports contacts without pushing back, so the mascot passes through the bird.
    App::of(*this).physics().addBody(this, {.type = BodyType::Kinematic,
                                            .density = 10,
                                            .friction = 1,
                                            .bounce = 0.5,
                                            .radius = height() / 2,
                                            .sensor = true});
    onTap([this](const Tap&) {
        moveToNextPerch();
        return false;
    });
    play();
}

Ref<Bird> Bird::Create(const Ref<Group>& parent) {
    if (!parent) return {};
    Random& random = App::of(*parent).random();
    return parent->add<Bird>(Vec2{random.draw(360, 420), consts::designSize.height / 3 + (random.coinFlip() ? 40 : 0)});
}

// Sideways it goes from where it is, but its height is reckoned from home, so repeated hits drive
// it further left without lifting it ever higher.
void Bird::Hit() { glideTo({x() - offset_, home_.y - offset_ / 2}); }

void Bird::meet(PlayerInstance& /*player*/) {
    Hit();
    App::of(*this).music().playEventSound("hehe");
}

void Bird::moveToNextPerch() {
    // Moves on before gliding, so the first tap already leaves home. With an offset of 100, the
    // taps lead 100 left, then 50 up from there, then home again.
    perch_ = (perch_ + 1) % kPerches.size();
    glideTo(home_ + kPerches[perch_] * offset_);
}

void Bird::glideTo(Vec2 place) {
    // Two tweens at once would both set the position.
    glide_.cancel();
    glide_ = tween({.position = place});
}

}  // namespace plimble
