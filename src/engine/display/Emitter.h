#pragma once

#include <vector>

#include "engine/Random.h"
#include "engine/display/EmitterParams.h"
#include "engine/display/Node.h"
#include "engine/render/ImageSheet.h"

namespace plimble {

/// A source of particles that runs by itself from the moment it is made. They are no display objects: they live in the
/// emitter's own coordinates and are drawn with it, all in one batch.
class Emitter : public Node {
public:
    enum class State { Playing, Paused, Stopped };

    Emitter() = default;
    Emitter(Group& parent, const EmitterParams& params, ImageFrame picture);

    /// Goes on after a pause; after a stop, emits for its whole duration again.
    void start();
    /// Emits no more. The particles live out their lives.
    void stop();
    /// Holds the particles where they are.
    void pause();
    State state() const { return paused_ ? State::Paused : emitting_ ? State::Playing : State::Stopped; }

    const EmitterParams& params() const { return params_; }
    std::size_t particleCount() const { return particles_.size(); }

    bool covers(Vec2 /*local*/) const override { return false; }
    void draw(Painter& painter) const override;
    Description describe() const override { return {.kind = "emitter"}; }

private:
    /// A value that changes evenly from birth to death.
    template <class Value = double>
    struct Span {
        Value start, finish;
    };

    struct Particle {
        double age = 0;
        double lifespan = 0;
        Vec2 position;
        Span<> size, rotation;
        Span<Color> color;
        Vec2 velocity;
        double radialAcceleration = 0, tangentialAcceleration = 0;
        Span<> radius;
        double angle = 0, degreesPerSecond = 0;
    };

    void step(double seconds);
    void emit(double seconds);
    Particle newParticle();
    void move(Particle& particle, double seconds) const;
    double pick(const Varied<>& range);
    Color pickColor(const Varied<Color>& range);
    void onRemove() override;

    EmitterParams params_;
    ImageFrame picture_;
    Random random_{0};  ///< Its own, so that the number of particles has no bearing on the app's draws.
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    double owed_ = 0;  ///< The fraction of a particle left over from earlier frames.
    bool emitting_ = true;
    bool paused_ = false;
};

}  // namespace plimble
