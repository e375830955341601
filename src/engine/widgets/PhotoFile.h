#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace plimble {

/// A photo the right way up, made smaller where its longer side has more pixels than given. Empty for a file that is
/// no picture. Any thread may call.
Bitmap loadPhoto(const std::string& path, int longestSide = 2048);

}  // namespace plimble
