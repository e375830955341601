#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace plimble::content {

namespace fs = std::filesystem;

/// Throws an Error if the file cannot be read.
std::string readFile(const fs::path& file);

/// Makes the file's folder as well. Throws an Error if the file cannot be written.
void writeFile(const fs::path& file, std::string_view bytes);

/// The files in and below a folder that end in `extension` (".xml"; all if empty), sorted. None if there is no folder.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension = {});

/// Whether a path matches a shell pattern, in which `*` also crosses folders.
bool matchesGlob(const std::string& path, const std::string& glob);

}  // namespace plimble::content
