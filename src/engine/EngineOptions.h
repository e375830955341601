#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "engine/device/DeviceFacts.h"
#include "engine/display/Geometry.h"

namespace plimble {

/// All that the engine is told of the outside world.
struct EngineOptions {
    Size designSize{1024, 742};
    Size windowSize{1024, 742};  ///< In pixels.
    std::string title;
    bool fullscreen = false;
    /// No window, no sound device and no hand-overs to the desktop; time passes only through `Engine::step`.
    bool headless = false;

    std::string resources;  ///< The folder that holds "res".
    // Each is the user's own when empty; but headless, the photo library is then inside the temporary folder.
    std::string documents;
    std::string temporary;
    std::string pictures;

    DeviceKind device = DeviceKind::Desktop;
    std::string locale;     ///< Like "de-DE"; the user's when empty.
    bool mixSound = false;  ///< Headless, mixes what would be heard for `Audio::mixed`.

    std::optional<std::uint64_t> seed;      ///< From the clock when absent.
    std::optional<std::time_t> launchTime;  ///< Makes the calendar virtual.
};

}  // namespace plimble
