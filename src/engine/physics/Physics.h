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

/// How the world simulates. Every scene starts from these defaults (see `Scene::physics`) and says what it changes.
struct PhysicsSettings {
    Vec2 gravity{0, 9.8};  ///< In metres per second squared.
    double unitsPerMetre = 30;
    std::optional<Millis> timeStep;  ///< How much time a frame simulates; by default the frame's own.
    int velocityIterations = 8;
    int positionIterations = 3;
    bool continuous = true;  ///< Fast bodies are kept from passing through thin ones.

    bool operator==(const PhysicsSettings&) const = default;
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

    /// All at once; the scale holds for the bodies that are added from now on.
    void configure(const PhysicsSettings& settings);
    const PhysicsSettings& settings() const { return settings_; }

    /// In metres per second squared.
    void setGravity(Vec2 gravity);
    Vec2 gravity() const { return settings_.gravity; }
    /// For the bodies that are added from now on.
    void setScale(double unitsPerMetre) { settings_.unitsPerMetre = unitsPerMetre; }
    void setTimeStep(std::optional<Millis> step) { settings_.timeStep = step; }
    void setIterations(int velocity, int position);
    void setContinuous(bool continuous);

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
    /// For ever while no body is awake.
    Millis steadyFor() const;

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
    PhysicsSettings settings_;
};

}  // namespace plimble
