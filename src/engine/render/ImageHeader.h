#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Geometry.h"

namespace plimble {

/// The size in pixels that the start of a PNG or JPEG file declares. Nothing for any other bytes, and for a picture too
/// large to be held in memory.
std::optional<Size> declaredSize(std::string_view bytes);

/// The same for a file, of which it reads only the two ends. Nothing too if it does not end as such a file should,
/// or has to be turned.
std::optional<Size> peekImageSize(const std::string& path);

/// The quarter turns clockwise that bring a JPEG upright, by the camera's note of how it was held.
int quarterTurnsToUpright(std::string_view bytes);

}  // namespace plimble
