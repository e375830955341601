#pragma once

#include <functional>
#include <optional>

#include "engine/motion/Time.h"

namespace plimble {

/// Channels are numbered from 1.
inline constexpr int kNoChannel = 0;

struct PlayOptions {
    int channel = kNoChannel;  ///< The first free one that is not reserved, unless given.
    int loops = 0;             ///< Repeats after the first time, or `kForever`.
    Millis fadeIn{};
    std::optional<Millis> timeLimit;
};

struct SoundEnd {
    int channel = kNoChannel;
    bool completed = false;  ///< It ran out, or reached its time limit; it was not stopped or faded out.
};

using OnSoundEnd = std::function<void(SoundEnd)>;

}  // namespace plimble
