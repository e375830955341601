#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/display/Ref.h"

class b2Body;

namespace plimble {

enum class BodyType { Dynamic, Static, Kinematic };

/// Two bodies collide when each one's category is in the other's mask.
struct CollisionFilter {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xffff;
};

/// The shape is in content units around the object's centre (a group's origin), and no scale changes it. With none
/// given it is the box of the object's size before scaling.
struct BodyOptions {
    BodyType type = BodyType::Dynamic;
    double density = 0.01;
    double friction = 0.3;
    double bounce = 0.2;

    std::optional<double> radius;
    std::optional<Bounds> box;
    std::vector<Vec2> outline;  ///< The corners of a polygon, which may be concave.

    CollisionFilter filter;
    bool sensor = false;
    bool bullet = false;
    bool fixedRotation = false;
    double linearDamping = 0;
    double angularDamping = 0;
};

/// One body's side of a touch between two, in content units and in the coordinates of the objects' parents.
struct Contact {
    Ref<> other;
    bool began = true;  ///< False when the two part.
    /// Where they touch: one point, or two along an edge. None when they part, or when either is a sensor.
    std::vector<Vec2> points;
    /// Out of the other's surface, towards this body, of length 1; zero where there are no points.
    Vec2 normal;
};

/// What `Physics` keeps of a body.
struct BodyRecord;

/// A handle to the body of a display object. Once the body is gone, which it is with its object, the handle is false
/// and does nothing.
///
/// Places and velocities are in content units, in the coordinates of the object's parent; forces and impulses are in
/// newtons and newton-seconds.
class Body {
public:
    Body() = default;
    explicit Body(std::weak_ptr<BodyRecord> record) : record_(std::move(record)) {}

    explicit operator bool() const { return native() != nullptr; }
    /// Takes the body away and leaves the object.
    void remove() const;

    /// One listener, told after the step; a null one stops listening.
    void onContact(std::function<void(const Contact&)> listener) const;

    void setType(BodyType type) const;
    void setSensor(bool sensor) const;
    void setFixedRotation(bool fixed) const;
    void setGravityScale(double scale) const;
    void setLinearDamping(double damping) const;
    void setAngularDamping(double damping) const;
    /// An inactive body neither moves nor collides.
    void setActive(bool active) const;

    double mass() const;
    Vec2 velocity() const;
    void setVelocity(Vec2 unitsPerSecond) const;
    void setAngularVelocity(double degreesPerSecond) const;

    /// For one step; at the centre of mass unless a point is given.
    void applyForce(Vec2 force, std::optional<Vec2> at = {}) const;
    void applyImpulse(Vec2 impulse, std::optional<Vec2> at = {}) const;
    void applyTorque(double torque) const;
    void applyAngularImpulse(double impulse) const;

private:
    friend class Physics;

    b2Body* native() const;
    double unitsPerMetre() const;

    std::weak_ptr<BodyRecord> record_;
};

}  // namespace plimble
