#pragma once

#include <string>
#include <vector>

#include "engine/motion/Owner.h"

namespace plimble {

/// The bytes of a WAV file that holds one level throughout, so that what is heard at any instant shows what plays.
std::string steadySound(Millis duration, double level = .25);

/// Hears an engine that was made with `mixSound`, from now on.
class Ear {
public:
    explicit Ear(Engine& engine);

    /// Of the left speaker, at a time since the ear was made.
    double levelAt(Millis time) const;
    double quietest(Millis from, Millis to) const;
    double loudest(Millis from, Millis to) const;
    /// The largest change from one sample to the next: a click, when it is large.
    double steepest(Millis from, Millis to) const;

private:
    std::vector<float> between(Millis from, Millis to) const;

    Owner owner_;
    std::vector<float> levels_;
};

}  // namespace plimble
