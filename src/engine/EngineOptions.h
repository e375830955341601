#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "engine/display/Geometry.h"

namespace plimble {

/// All that the engine is told of the outside world.
struct EngineOptions {
    Size designSize{1024, 742};
    Size windowSize{1024, 742};  ///< In pixels.
    /// No window, no sound device and no hand-overs to the desktop; time passes only through `Engine::step`.
    bool headless = false;

    std::string resources;  ///< The folder that holds "res".
    std::string documents;
    std::string temporary;

    std::optional<std::uint64_t> seed;      ///< From the clock when absent.
    std::optional<std::time_t> launchTime;  ///< Makes the calendar virtual.
};

}  // namespace plimble
