#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/Time.h"
#include "engine/physics/Body.h"

class b2Joint;
class b2World;
struct b2JointDef;

namespace plimble {

class Engine;

/// A handle to a joint. The joint goes with either of its bodies.
class Joint {
public:
    Joint() = default;
    explicit operator bool() const { return !joint_.expired(); }

private:
    friend class Physics;

    std::weak_ptr<b2Joint*> joint_;
};

/// The one rigid-body world, shared by all scenes. It starts paused, with the earth's gravity.
///
/// A body and its object follow each other: the world moves the object, and setting or tweening the object's place
/// moves and wakes the body. Contacts are delivered after the step, so a listener may change anything.
class Physics {
public:
    explicit Physics(Engine& engine);
    ~Physics();

    void start() { running_ = true; }
    void pause() { running_ = false; }
    /// Pauses, and removes every body.
    void stop();
    bool running() const { return running_; }

    /// In metres per second squared.
    void setGravity(Vec2 gravity);
    Vec2 gravity() const;
    /// For the bodies that are added from now on.
    void setScale(double unitsPerMetre) { unitsPerMetre_ = unitsPerMetre; }
    /// How much time a frame simulates; by default the frame's own.
    void setTimeStep(std::optional<Millis> step) { timeStep_ = step; }
    void setIterations(int velocity, int position);

    /// Replaces the body that the object has.
    Body addBody(const Ref<>& node, const BodyOptions& options = {});
    Body bodyOf(const Ref<>& node) const;
    int bodyCount() const;

    Joint addPivot(const Body& a, const Body& b, Vec2 at);
    /// Keeps the two centres at most so far apart; by default as far as they are now.
    Joint addRope(const Body& a, const Body& b, std::optional<double> length = {});
    void removeJoint(const Joint& joint);

    /// For the engine, once a frame.
    void step();

private:
    class Listener;

    Joint addJoint(const b2JointDef& definition);
    void forget(const b2Joint* joint);
    void destroyRemovedBodies();
    void deliverContacts();

    Engine& engine_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> world_;
    std::vector<std::shared_ptr<BodyRecord>> bodies_;
    std::vector<std::shared_ptr<b2Joint*>> joints_;
    bool running_ = false;
    double unitsPerMetre_ = 30;
    std::optional<Millis> timeStep_;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
};

}  // namespace plimble
