#pragma once

#include <box2d/b2_math.h>

#include "engine/physics/Body.h"

namespace plimble {

struct BodyRecord {
    Ref<> node;
    b2Body* body = nullptr;
    double unitsPerMetre = 1;
    std::shared_ptr<std::function<void(const Contact&)>> listener;
    bool removed = false;

    /// Where the body and the object last agreed. If the object is elsewhere now, it was moved by hand.
    Vec2 position;
    double rotation = 0;

    bool alive() const { return !removed && node; }
    void followObject();
    void moveObject();
};

inline b2Vec2 toNative(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
inline Vec2 fromNative(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace plimble
