#pragma once

#include <cmath>
#include <numbers>

#include "content/sound/Sound.h"

namespace plimble::content {

/// A state-variable filter, which stays stable while its pitch moves.
class BandPass {
public:
    /// Lets through what is near `pitch` (in hertz); the higher the `focus`, the nearer.
    double next(double sample, double pitch, double focus) {
        const double step = std::tan(std::numbers::pi * pitch / kSampleRate);
        const double band = (band_ + step * (sample - low_)) / (1 + step * (step + 1 / focus));
        band_ = 2 * band - band_;
        low_ += 2 * step * band;
        return band;
    }

private:
    double band_ = 0;
    double low_ = 0;
};

}  // namespace plimble::content
