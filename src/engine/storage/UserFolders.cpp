/*
 * Finds the user's folders from environment variables, with fixed places under the home folder
 * when these are unset, empty or relative. The pictures folder is looked up in the desktop's
 * `user-dirs.dirs` settings first.
 */
#include "engine/storage/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include <pwd.h>
#include <unistd.h>

namespace plimble {
namespace {

constexpr const char* kAppFolder = "/plimble";

std::string home() {
    if (const char* folder = std::getenv("HOME"); folder && *folder) return folder;
    // Without HOME the user database is asked, and the current folder is the last resort.
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

/// The XDG rules have a relative path ignored.
std::string xdgFolder(const char* variable, const char* underHome) {
    const char* folder = std::getenv(variable);
    return folder && *folder == '/' ? folder : home() + underHome;
}

}  // namespace

std::string defaultDocumentsFolder() { return xdgFolder("XDG_DATA_HOME", "/.local/share") + kAppFolder; }

std::string defaultTemporaryFolder() { return xdgFolder("XDG_CACHE_HOME", "/.cache") + kAppFolder; }

std::string defaultPicturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    std::ifstream settings(xdgFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kKey)) continue;
        // In `XDG_PICTURES_DIR="$HOME/Photos"` the last quote is at 30 and the key takes 18, so 12
        // characters remain: `$HOME/Photos`.
        const std::string folder = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        return folder.starts_with(kHome) ? home() + folder.substr(kHome.size()) : folder;
    }
    return home() + "/Pictures";
}

}  // namespace plimble
