#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Time.h"
#include "engine/render/ImageSheet.h"

namespace plimble::sparkmill {

/// Particles that play the first frames of a sheet, over and over.
struct SpriteSource {
    ImageSheet imageSheet;
    std::string name;  ///< Of the sequence.
    int numFrames = 1;
    Millis duration{};  ///< Of one pass.
    bool backAndForth = true;
    std::string type;  ///< Becomes the id of each particle.
};

/// How the particles of a type look and behave. A variation is a random extra, from 0 up to that much.
struct ParticleProps {
    double scaleStart = 1;
    double scaleVariation = 0;
    double scaleInSpeed = 0;   ///< A second, until `scaleOutDelay`, up to `scaleMax`.
    double scaleOutSpeed = 0;  ///< A second, from then on; negative shrinks.
    double scaleMax = 2;
    Millis scaleOutDelay = 50s;

    double velocityStart = 10;  ///< Units a second.
    double velocityVariation = 0;
    double velocityChange = 0;  ///< Added to the step each frame, in the emitter's direction.
    double directionVariation = 0;

    double rotationStart = 0;
    double rotationVariation = 0;
    double rotationChange = 0;  ///< Degrees a frame.
    bool rotationAsDirection = false;

    double alphaStart = 1;
    double fadeInSpeed = 0;     ///< A second, until `fadeOutDelay`.
    double fadeOutSpeed = 0.5;  ///< A second, from then on; negative fades.
    Millis fadeOutDelay = 50s;
    Millis lifeTime{};

    bool bounceX = false;
    bool bounceY = false;
    double bounciness = 0.5;
    bool killOutsideScreen = true;

    bool isPhysical = false;
    double physicsRadius = 5;

    ImageSheet imageSheet;
    std::vector<int> imageIndex;  ///< Each particle takes one of these frames.
    Size imageSize;
    bool colorize = false;
    std::optional<int> colorIndex;       ///< In the palette, from 1; at random when absent.
    std::optional<SpriteSource> sprite;  ///< In place of an image.
};

struct ParticleType {
    std::string name;
    ParticleProps prop;
};

}  // namespace plimble::sparkmill
