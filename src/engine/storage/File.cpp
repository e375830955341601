/*
 * Works on paths as text, without touching the disk: it joins and splits them, and judges names
 * that come from outside the app.
 */
#include "engine/storage/File.h"

#include <algorithm>
#include <filesystem>

namespace plimble {
namespace {

std::filesystem::path withoutTrailingSlash(std::string_view path) {
    while (path.ends_with('/')) path.remove_suffix(1);
    return path;
}

}  // namespace

File File::operator/(std::string_view name) const {
    File file = *this;
    if (!path.empty() && !path.ends_with('/')) file.path += '/';
    file.path += name;
    return file;
}

File File::parent() const { return {base, withoutTrailingSlash(path).parent_path()}; }

std::string File::name() const { return withoutTrailingSlash(path).filename(); }

std::string File::extension() const { return std::filesystem::path(path).extension(); }

File File::withSuffix(std::string_view suffix) const {
    File file = *this;
    // For "card.png" the extension has 4 of the 8 characters, so the suffix goes in at 4; without
    // an extension it goes at the end.
    file.path.insert(path.size() - extension().size(), suffix);
    return file;
}

bool staysInside(std::string_view path) {
    if (path.starts_with('/') || path.find('\0') != path.npos || path.find('\\') != path.npos) return false;
    const std::filesystem::path names(path);
    // Whole names are compared, so "a..b" passes while "a/../b" is refused, though it would lead
    // back inside.
    return std::find(names.begin(), names.end(), "..") == names.end();
}

bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == name.npos && staysInside(name);
}

}  // namespace plimble
