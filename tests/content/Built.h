#pragma once

#include <nlohmann/json.hpp>

#include "content/core/Files.h"

namespace plimble::content {

inline const fs::path kProject = PLIMBLE_PROJECT;

/// A file that scripts/content has built: `built("res/assets.json")`.
inline fs::path built(const std::string& path) { return kProject / "build/content" / path; }

inline nlohmann::json readJson(const fs::path& file) { return nlohmann::json::parse(readFile(file)); }

}  // namespace plimble::content
