/*
 * Runs a Box2D world beside the display objects. Each record in `bodies_` ties an object to its
 * Box2D body, which points back to the record through its user data, so a record has to outlive
 * its body. A step destroys what was removed, takes over moves made by hand, lets the world run,
 * copies the new places to the objects and only then tells the contact listeners. Removals and
 * contacts are therefore noted when they happen and dealt with later, when Box2D is not in the
 * middle of a step.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/display/Node.h"
#include "engine/motion/Clock.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/Outline.h"

namespace plimble {
namespace {

BodyRecord* recordOf(b2Fixture* fixture) {
    return reinterpret_cast<BodyRecord*>(fixture->GetBody()->GetUserData().pointer);
}

/// Box2D asserts on a polygon whose corners it would weld together.
bool isSliver(const Triangle& triangle, double unitsPerMetre) {
    const auto& [a, b, c] = triangle;
    const double longestSide = std::max({a.distanceTo(b), b.distanceTo(c), c.distanceTo(a)});
    // Twice the area over the longest side is the triangle's height. Box2D's slop is 0.005 m, or
    // 0.15 units at 30 units a metre, so a triangle with a side of 10 and an area of 0.5, which is
    // 0.1 high, is left out.
    return 2 * std::abs(signedArea({a, b, c})) <= longestSide * b2_linearSlop * unitsPerMetre;
}

/// Gives a body its shapes, from points in the object's local coordinates.
class Shaper {
public:
    Shaper(BodyRecord& record, const BodyOptions& options) : record_(record) {
        fixture_.density = static_cast<float>(options.density);
        fixture_.friction = static_cast<float>(options.friction);
        fixture_.restitution = static_cast<float>(options.bounce);
        if (options.bounce >= 1) fixture_.restitutionThreshold = 0;  // or what grazes a wall would cling to it
        fixture_.isSensor = options.sensor;
        fixture_.filter.categoryBits = options.filter.category;
        fixture_.filter.maskBits = options.filter.mask;
        const Node& node = *record.node;
        // The body sits at the object's position and brings its own rotation, so the offset to the
        // centre is turned back here, or it would be turned twice.
        origin_ = (node.transform()(Vec2{}) - node.position()).rotated(-node.rotation());
    }

    void addCircle(double radius) {
        b2CircleShape shape;
        shape.m_p = place({});
        shape.m_radius = static_cast<float>(radius / record_.unitsPerMetre);
        add(shape);
    }

    void addBox(const Bounds& box) {
        // `SetAsBox` takes half the sides. A side below one unit counts as one, since Box2D cannot
        // use a flat box: 60 by 0 at 30 units a metre becomes halves of 1 m and 1/60 m.
        const b2Vec2 half =
            toNative(Vec2{std::max(box.width(), 1.0), std::max(box.height(), 1.0)} / (2 * record_.unitsPerMetre));
        b2PolygonShape shape;
        shape.SetAsBox(half.x, half.y, place(box.center()), 0);
        add(shape);
    }

    // Box2D's polygons are convex, so each triangle becomes a fixture of its own. Contacts are
    // between fixtures, so a listener can be told more than once of a touch with the same body.
    void addOutline(const std::vector<Vec2>& outline) {
        for (const Triangle& triangle : triangulate(outline)) {
            if (isSliver(triangle, record_.unitsPerMetre)) continue;
            const b2Vec2 corners[] = {place(triangle[0]), place(triangle[1]), place(triangle[2])};
            b2PolygonShape shape;
            shape.Set(corners, 3);
            add(shape);
        }
    }

private:
    b2Vec2 place(Vec2 local) const { return toNative((origin_ + local) / record_.unitsPerMetre); }

    void add(const b2Shape& shape) {
        fixture_.shape = &shape;
        // Box2D copies the shape, so a local one will do.
        record_.body->CreateFixture(&fixture_);
    }

    BodyRecord& record_;
    b2FixtureDef fixture_;
    Vec2 origin_;  ///< The object's centre, seen from its anchor.
};

}  // namespace

// Box2D calls this while its world is locked, when no body may be made or destroyed, so contacts
// are only queued here. They also come between steps, when a body that touches another is switched
// off or destroyed.
class Physics::Listener final : public b2ContactListener, public b2DestructionListener {
public:
    /// As the world tells it: in metres, with the normal pointing from `a` to `b`.
    struct Event {
        // Not owned: `destroyRemovedBodies` drops the events of a record before the record itself
        // goes.
        BodyRecord* a;
        BodyRecord* b;
        bool began;
        int pointCount = 0;
        std::array<b2Vec2, b2_maxManifoldPoints> points{};
        b2Vec2 normal{0, 0};
    };

    explicit Listener(Physics& physics) : physics_(physics) {}

    void BeginContact(b2Contact* contact) override { note(contact, true); }
    void EndContact(b2Contact* contact) override { note(contact, false); }
    // Destroying a body destroys its joints with it, and this is the only word of that; without it
    // the `Joint` handles would lead to freed joints.
    void SayGoodbye(b2Joint* joint) override { physics_.forget(joint); }
    void SayGoodbye(b2Fixture*) override {}

    std::vector<Event> events;

private:
    void note(b2Contact* contact, bool began) {
        events.push_back(
            {.a = recordOf(contact->GetFixtureA()), .b = recordOf(contact->GetFixtureB()), .began = began});
        Event& event = events.back();
        // Two that part have no points left, and a sensor's touch is never measured.
        event.pointCount = began ? contact->GetManifold()->pointCount : 0;
        if (event.pointCount == 0) return;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        std::copy_n(manifold.points, event.pointCount, event.points.begin());
        event.normal = manifold.normal;
    }

    Physics& physics_;
};

Physics::Physics(Engine& engine)
    : engine_(engine),
      listener_(std::make_unique<Listener>(*this)),
      world_(std::make_unique<b2World>(toNative(PhysicsSettings{}.gravity))) {
    world_->SetContactListener(listener_.get());
    world_->SetDestructionListener(listener_.get());
    world_->SetContinuousPhysics(settings_.continuous);
}

Physics::~Physics() = default;

// The bodies are only marked, and leave the world at the start of the next step.
void Physics::stop() {
    pause();
    for (const auto& record : bodies_) record->removed = true;
}

void Physics::configure(const PhysicsSettings& settings) {
    // Only a change of gravity wakes the bodies that lie at rest.
    if (settings.gravity != settings_.gravity) setGravity(settings.gravity);
    // Each record has its own copy of the units per metre, so a new value holds for bodies added
    // from now on.
    settings_ = settings;
    world_->SetGravity(toNative(settings_.gravity));
    world_->SetContinuousPhysics(settings_.continuous);
}

void Physics::setGravity(Vec2 gravity) {
    settings_.gravity = gravity;
    world_->SetGravity(toNative(gravity));
    // The world does not move sleeping bodies, so they would ignore the new gravity.
    for (const auto& record : bodies_) record->body->SetAwake(true);
}

void Physics::setIterations(int velocity, int position) {
    settings_.velocityIterations = velocity;
    settings_.positionIterations = position;
}

void Physics::setContinuous(bool continuous) {
    settings_.continuous = continuous;
    world_->SetContinuousPhysics(continuous);
}

Body Physics::addBody(const Ref<>& node, const BodyOptions& options) {
    if (!node) return {};
    // An object has one live body at most. The old one is only marked here, and both are in
    // `bodies_` until the next step.
    bodyOf(node).remove();
    const auto& record = bodies_.emplace_back(new BodyRecord{.node = node, .unitsPerMetre = settings_.unitsPerMetre});

    b2BodyDef definition;
    definition.bullet = options.bullet;
    definition.fixedRotation = options.fixedRotation;
    definition.linearDamping = static_cast<float>(options.linearDamping);
    definition.angularDamping = static_cast<float>(options.angularDamping);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(record.get());
    record->body = world_->CreateBody(&definition);
    const Body body{record};
    // This also places the body. It was made at the origin, where the new record says that body
    // and object last agreed, so `native` finds the object elsewhere and moves the body there
    // before it has any shape.
    body.setType(options.type);

    Shaper shaper{*record, options};
    // A radius goes before an outline, and an outline before a box. An empty outline, as a wholly
    // clear picture gives, falls back to the box.
    if (options.radius) {
        shaper.addCircle(*options.radius);
    } else if (!options.outline.empty()) {
        shaper.addOutline(options.outline);
    } else {
        shaper.addBox(options.box.value_or(node->localBounds()));
    }
    return body;
}

Body Physics::bodyOf(const Ref<>& node) const {
    const auto found =
        std::ranges::find_if(bodies_, [&](const auto& each) { return each->node == node && each->alive(); });
    return found == bodies_.end() ? Body{} : Body{*found};
}

int Physics::bodyCount() const {
    return static_cast<int>(std::ranges::count_if(bodies_, [](const auto& record) { return record->alive(); }));
}

Joint Physics::addPivot(const Body& a, const Body& b, Vec2 at) {
    // Box2D cannot join a body to itself. `native` also brings both bodies to their objects'
    // present places, from which `Initialize` works out the anchors.
    if (!a || !b || a.native() == b.native()) return {};
    b2RevoluteJointDef definition;
    definition.Initialize(a.native(), b.native(), toNative(at / a.unitsPerMetre()));
    return addJoint(definition);
}

Joint Physics::addRope(const Body& a, const Body& b, std::optional<double> length) {
    if (!a || !b || a.native() == b.native()) return {};
    b2DistanceJointDef definition;
    definition.Initialize(a.native(), b.native(), a.native()->GetPosition(), b.native()->GetPosition());
    // `Initialize` sets the least and the greatest length to the present distance, which would
    // make a rod. With no least length the bodies may come together, and without a given length
    // the rope is as long as they are now apart.
    definition.minLength = 0;
    if (length) definition.maxLength = static_cast<float>(*length / a.unitsPerMetre());
    definition.collideConnected = true;
    return addJoint(definition);
}

Joint Physics::addJoint(const b2JointDef& definition) {
    Joint joint;
    // The entry in `joints_` is the only lasting owner and handles hold weak pointers, so erasing
    // it makes every copy of the handle dead.
    joint.joint_ = joints_.emplace_back(std::make_shared<b2Joint*>(world_->CreateJoint(&definition)));
    return joint;
}

void Physics::removeJoint(const Joint& joint) {
    const auto native = joint.joint_.lock();
    if (!native) return;
    // Box2D does not report a joint that is destroyed directly, so it is forgotten here. `native`
    // keeps the pointer readable after its entry is erased.
    forget(*native);
    world_->DestroyJoint(*native);
}

void Physics::forget(const b2Joint* joint) {
    std::erase_if(joints_, [joint](const auto& each) { return *each == joint; });
}

void Physics::step() {
    // Has to come first: the loops below use each record's object and body without asking whether
    // they are still there.
    destroyRemovedBodies();
    // Done while paused too, so that the bodies keep up with objects moved by hand.
    for (const auto& record : bodies_) record->followObject();
    if (!running_) return;

    const std::chrono::duration<float> seconds = settings_.timeStep.value_or(engine_.clock().frameTime());
    world_->Step(seconds.count(), settings_.velocityIterations, settings_.positionIterations);
    for (const auto& record : bodies_) record->moveObject();
    deliverContacts();
}

Millis Physics::steadyFor() const {
    // A body that is switched off stays awake, though it neither moves nor touches anything.
    const bool moving = running_ && std::ranges::any_of(bodies_, [](const auto& record) {
                            return record->alive() && record->body->IsEnabled() && record->body->IsAwake();
                        });
    // Zero while the next step may move something, and no limit when all is at rest or paused.
    return moving ? Millis{} : Millis::max();
}

void Physics::destroyRemovedBodies() {
    for (const auto& record : bodies_) {
        if (!record->alive()) world_->DestroyBody(record->body);
    }
    // `DestroyBody` ends the body's contacts, which queues more events that point to its record.
    // They are dropped after the bodies are destroyed and before the records are, so nobody is
    // told of parting from a removed body.
    std::erase_if(listener_->events, [](const auto& event) { return !event.a->alive() || !event.b->alive(); });
    std::erase_if(bodies_, [](const auto& record) { return !record->alive(); });
}

void Physics::deliverContacts() {
    using Event = Listener::Event;
    const auto tell = [this](const Event& event, const BodyRecord& self, const BodyRecord& other, Vec2 normal) {
        // A copy, so that a listener that replaces itself is not destroyed while it runs.
        const auto listener = self.listener;
        // A listener told earlier in this round may have removed either body.
        if (!listener || !self.alive() || !other.alive()) return;
        Contact contact{.other = other.node, .began = event.began, .normal = normal};
        for (int i = 0; i < event.pointCount; ++i)
            contact.points.push_back(fromNative(event.points[i]) * self.unitsPerMetre);
        engine_.dispatch([&] { (*listener)(contact); });
    };
    // The queue is taken out first, because a listener that switches a body off adds to it. Such
    // events wait for the next step.
    for (const Event& event : std::exchange(listener_->events, {})) {
        const Vec2 fromAToB = fromNative(event.normal);
        // Each side gets the normal that points towards itself. For a box `a` on a floor `b` the
        // world's normal is (0, 1), downwards, so the box is told (0, -1) and the floor (0, 1).
        tell(event, *event.a, *event.b, -fromAToB);
        tell(event, *event.b, *event.a, fromAToB);
    }
}

}  // namespace plimble
