/*
 * Moves a sensor body in a straight line and reports what it touches. Contacts go through
 * OnCollision, which asks counts whether the target matters. Enough hits, the time limit and
 * leaving the screen all lead to end, after which ending_ keeps out further hits.
 */
#include "media/emitters/Spell.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace plimble {
namespace {

constexpr Millis kShrinkTime = 150ms;

}  // namespace

// The index is the distance from Player, so the names must keep the order of the enumeration from
// there on.
const char* idOf(ObjectType type) {
    constexpr const char* kIds[] = {"Player", "Enemy", "Wall", "Spell"};
    return kIds[static_cast<int>(type) - static_cast<int>(ObjectType::Player)];
}

Spell::Spell(Group& parent, Size size, SpellOptions options) : Group(parent), options_(std::move(options)) {
    setId(idOf(ObjectType::Spell));
    setPosition(options_.position);
    body_ = engine().physics().addBody(this, {.box = Bounds::around({}, size), .sensor = true, .fixedRotation = true});
    body_.setGravityScale(0);
    body_.setVelocity(Vec2{options_.speed, 0}.rotated(options_.angle));
    body_.onContact([this](const Contact& contact) { OnCollision(contact); });

    if (options_.duration) after(*options_.duration, [this] { end(); });
    eachFrame([this, size] {
        if (!engine().screen().visible().overlaps(Bounds::around(toScreen(), size))) end();
    });
}

bool Spell::counts(const Node& other) const {
    if (other.id() != idOf(ObjectType::Wall))
        return other.id() == idOf(ObjectType::Player) || other.id() == idOf(ObjectType::Enemy);
    // The dot product is above 0 when the spell flies the allowed way: (0, -1) and a velocity of
    // (0, -200) give 200, so the wall is ignored. Without the option it is 0, and each wall
    // counts.
    const Vec2 allowed = options_.passesWallsTowards.value_or(Vec2{});
    const Vec2 velocity = body_.velocity();
    return allowed.x * velocity.x + allowed.y * velocity.y <= 0;
}

void Spell::OnCollision(const Contact& contact) {
    if (!contact.began || ending_ || !counts(*contact.other)) return;
    // Comes before the callback, so on the last hit onHit finds the spell already ending.
    if (++hits_ >= options_.targetLimit) end();
    if (options_.onHit) options_.onHit(contact.other);
}

void Spell::end() {
    if (std::exchange(ending_, true)) return;
    body_.setVelocity({});
    tween({.scale = 0, .time = kShrinkTime, .thenRemove = true});
}

}  // namespace plimble
