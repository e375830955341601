#pragma once

#include <vector>

#include "engine/storage/File.h"

namespace plimble {

class App;

/// Keeps the two saved files: the settings and the children's profiles. Both are read once and written whole. Nothing
/// is written until they have been read, so a quit during start-up loses nothing. The app owns it.
class DBManager {
public:
    explicit DBManager(App& app) : app_(app) {}

    static File settingsFile();
    static File profilesFile();

    /// Applies the settings, the language, the user record and the profiles. What is absent or broken has its default.
    /// A file that is there and cannot be read is never written over, and an alert says so.
    void loadGame();
    bool isLoaded() const { return loaded_; }
    /// A file that cannot be written stays as it was.
    void saveGame();
    void saveCharacter();
    /// Saves, and names both files for the support mail.
    std::vector<File> getAsAttachment();

private:
    void warnOfUnreadable(const std::vector<File>& files) const;

    App& app_;
    bool loaded_ = false;
    bool keepSettings_ = false, keepProfiles_ = false;  ///< They could not be read.
};

}  // namespace plimble
