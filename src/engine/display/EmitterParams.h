#pragma once

#include "engine/display/Color.h"
#include "engine/display/Geometry.h"

namespace plimble {

/// A quantity that each particle draws for itself, up to `variance` either side of `value`.
template <class Value = double>
struct Varied {
    Value value{};
    Value variance{};
};

/// What an `Emitter` throws, and how. Times are seconds; y points down and angles run clockwise from the right.
struct EmitterParams {
    enum class Mode {
        Gravity,  ///< Particles are launched, then pulled.
        Radial,   ///< Particles circle the emitter, from the largest radius to the smallest.
    };

    Mode mode = Mode::Gravity;
    double maxParticles = 0;  ///< Alive at once. They are born at the rate that keeps this many alive.
    double duration = -1;     ///< How long it emits; negative for ever.
    Varied<> lifespan{1};
    Varied<> angle;
    Varied<> startSize, finishSize;  ///< A negative finish keeps the size.
    Varied<> startRotation, finishRotation;
    Varied<Color> startColor{kWhite, kTransparent}, finishColor{kWhite, kTransparent};
    Blend blend = Blend::Normal;

    // Gravity mode.
    Vec2 sourceVariance;
    Varied<> speed;
    Vec2 gravity;
    Varied<> radialAcceleration;      ///< Away from the emitter.
    Varied<> tangentialAcceleration;  ///< Clockwise around it.

    // Radial mode.
    Varied<> maxRadius, minRadius;
    Varied<> degreesPerSecond;
};

}  // namespace plimble
