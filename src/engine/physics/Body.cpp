/*
 * Passes calls on a display object's body to Box2D, turning content units into metres and degrees
 * into radians on the way. `native` stands between the two: it gives null once the record or its
 * object is gone, so that callers do nothing or return zero, and otherwise it first carries a move
 * of the object by hand over to the body. `moveObject` goes the other way after a step.
 */
#include "engine/physics/Body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/display/Node.h"
#include "engine/physics/BodyRecord.h"

namespace plimble {

// The body jumps to the object's place, touching nothing on the way, and keeps its velocity. At 30
// units a metre, an object put at x = 60 puts its body at 2 m.
void BodyRecord::followObject() {
    if (node->position() == position && node->rotation() == rotation) return;
    position = node->position();
    rotation = node->rotation();
    body->SetTransform(toNative(position / unitsPerMetre), static_cast<float>(toRadians(rotation)));
    // `SetTransform` wakes nothing, so a sleeping body moved into mid-air would hang there.
    body->SetAwake(true);

    // A static body is never awake, and the world looks for no contact where neither body is.
    if (body->GetType() != b2_staticBody || !body->GetFixtureList()) return;
    for (b2Body* other = body->GetWorld()->GetBodyList(); other; other = other->GetNext()) other->SetAwake(true);
}

void BodyRecord::moveObject() {
    // Going through floats would blur a place that the step did not change.
    if (body->GetPosition() != toNative(position / unitsPerMetre))
        position = fromNative(body->GetPosition()) * unitsPerMetre;
    // A rotation of 90, held as a float in radians, would come back as about 90.0000025, so a body
    // that did not turn keeps the stored value.
    if (body->GetAngle() != static_cast<float>(toRadians(rotation))) rotation = toDegrees(body->GetAngle());
    // The object gets just what was stored, so the next `followObject` does not take this for a
    // move by hand.
    node->setPosition(position);
    node->setRotation(rotation);
}

b2Body* Body::native() const {
    const auto record = record_.lock();
    if (!record || !record->alive()) return nullptr;
    record->followObject();
    return record->body;
}

double Body::unitsPerMetre() const { return record_.lock()->unitsPerMetre; }

// Only marks the record. The Box2D body stays until the next step, so a contact listener may call
// this while others are still being told.
void Body::remove() const {
    if (const auto record = record_.lock()) record->removed = true;
}

void Body::onContact(std::function<void(const Contact&)> listener) const {
    const auto record = record_.lock();
    if (record) record->listener = listener ? std::make_shared<decltype(listener)>(std::move(listener)) : nullptr;
}

void Body::setType(BodyType type) const {
    b2Body* body = native();
    if (!body) return;
    switch (type) {
        case BodyType::Dynamic: return body->SetType(b2_dynamicBody);
        case BodyType::Static: return body->SetType(b2_staticBody);
        case BodyType::Kinematic: return body->SetType(b2_kinematicBody);
    }
}

void Body::setSensor(bool sensor) const {
    b2Body* body = native();
    if (!body) return;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->SetSensor(sensor);
}

void Body::setFixedRotation(bool fixed) const {
    if (b2Body* body = native()) body->SetFixedRotation(fixed);
}

void Body::setGravityScale(double scale) const {
    if (b2Body* body = native()) body->SetGravityScale(static_cast<float>(scale));
}

void Body::setLinearDamping(double damping) const {
    if (b2Body* body = native()) body->SetLinearDamping(static_cast<float>(damping));
}

void Body::setAngularDamping(double damping) const {
    if (b2Body* body = native()) body->SetAngularDamping(static_cast<float>(damping));
}

void Body::setActive(bool active) const {
    if (b2Body* body = native()) body->SetEnabled(active);
}

double Body::mass() const {
    const b2Body* body = native();
    return body ? body->GetMass() : 0;
}

Vec2 Body::velocity() const {
    const b2Body* body = native();
    return body ? fromNative(body->GetLinearVelocity()) * unitsPerMetre() : Vec2{};
}

void Body::setVelocity(Vec2 unitsPerSecond) const {
    if (b2Body* body = native()) body->SetLinearVelocity(toNative(unitsPerSecond / unitsPerMetre()));
}

void Body::setAngularVelocity(double degreesPerSecond) const {
    if (b2Body* body = native()) body->SetAngularVelocity(static_cast<float>(toRadians(degreesPerSecond)));
}

void Body::applyForce(Vec2 force, std::optional<Vec2> at) const {
    b2Body* body = native();
    if (body) body->ApplyForce(toNative(force), at ? toNative(*at / unitsPerMetre()) : body->GetWorldCenter(), true);
}

// The place is scaled but the impulse is not: 1 newton-second through the centre of a 0.5 kg body
// adds 2 m/s, which `velocity` gives as 60 at 30 units a metre.
void Body::applyImpulse(Vec2 impulse, std::optional<Vec2> at) const {
    b2Body* body = native();
    if (body)
        body->ApplyLinearImpulse(toNative(impulse), at ? toNative(*at / unitsPerMetre()) : body->GetWorldCenter(),
                                 true);
}

void Body::applyTorque(double torque) const {
    if (b2Body* body = native()) body->ApplyTorque(static_cast<float>(torque), true);
}

void Body::applyAngularImpulse(double impulse) const {
    if (b2Body* body = native()) body->ApplyAngularImpulse(static_cast<float>(impulse), true);
}

}  // namespace plimble
