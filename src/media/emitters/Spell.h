#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/consts/Enums.h"
#include "engine/display/Group.h"
#include "engine/physics/Body.h"

namespace plimble {

/// The id by which a spell knows an object of that kind.
const char* idOf(ObjectType type);

struct SpellOptions {
    Vec2 position;
    double speed = 0;
    double angle = 0;                ///< Clockwise from the right.
    std::optional<Millis> duration;  ///< Without one it lasts until it has hit enough, or has left the screen.
    int targetLimit = 1;
    /// Walls let it through while it flies this way, and stop it otherwise.
    std::optional<Vec2> passesWallsTowards;
    /// Is given each player, enemy or wall that it hits.
    std::function<void(const Ref<>& target)> onHit;
};

/// A sensor in the physics world that carries an emitter and counts what it hits.
class Spell : public Group {
public:
    Spell() = default;
    Spell(Group& parent, Size size, SpellOptions options);

    void OnCollision(const Contact& contact);
    /// Shrinks away, and hits nothing more.
    void end();

private:
    bool counts(const Node& other) const;

    SpellOptions options_;
    Body body_;
    int hits_ = 0;
    bool ending_ = false;
};

}  // namespace plimble
