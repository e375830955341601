#pragma once

#include <memory>

#include "engine/display/Ref.h"
#include "engine/motion/Time.h"

namespace plimble::sparkmill {

struct Emitter;
struct ParticleType;

/// One live particle: a display object in its emitter's group, and what moves it. Owned by `Sparkmill`.
class Particle {
public:
    /// Its step is fixed now, from `deltaT`, and it takes the first at once.
    Particle(std::shared_ptr<const Emitter> emitter, std::shared_ptr<const ParticleType> type, Millis deltaT);

    /// False once it has died, or has gone with its group.
    bool alive() const { return static_cast<bool>(view_); }
    void advance(Millis deltaT);
    void remove() const;

private:
    // Each of these three returns whether the particle lives on.
    bool fade(double seconds) const;
    bool grow(double seconds) const;
    bool meetEdges();
    void move();

    std::shared_ptr<const Emitter> emitter_;
    std::shared_ptr<const ParticleType> type_;
    Ref<> view_;
    Vec2 step_;  ///< Added to the position each frame.
    Millis age_{};
};

}  // namespace plimble::sparkmill
