#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/display/EmitterParams.h"

namespace plimble {

/// What a configuration file holds.
struct EmitterRecord {
    std::map<std::string, double> numbers;  ///< Under keys such as "maxParticles" and "startColorRed".
    std::string textureFileName;
};

/// An effect for the engine's emitter.
struct EmitterConfig {
    /// Ignores the keys that it does not know.
    static EmitterConfig of(const EmitterRecord& record);

    std::string name;
    std::string textureFileName;
    EmitterParams params;
};

/// Factors for the numbers of a configuration, and a texture in place of its own.
struct EmitterAdjustment {
    /// Makes the whole effect larger or smaller.
    static EmitterAdjustment scaled(double factor);
    EmitterConfig appliedTo(EmitterConfig config) const;

    double maxParticles = 1;
    double maxRadius = 1;
    double particleLifespan = 1;
    double duration = 1;
    double speed = 1;         ///< With its variance.
    double particleSize = 1;  ///< At the start and the finish, with their variances.
    Vec2 sourcePositionVariance{1, 1};
    Color startColor, finishColor;
    std::optional<std::string> textureFileName;
};

}  // namespace plimble
