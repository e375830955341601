/*
 * Moves the two saved files into the app's modules and back. loadGame reads both, passes their
 * content to the state, the language, the user and the characters, and remembers which file was
 * unreadable. Those flags and `loaded_` then decide what saveGame and saveCharacter may write, so
 * a save before loadGame does nothing.
 */
#include "app/saves/DBManager.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/json/Fields.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "app/saves/User.h"
#include "app/saves/UtilBase.h"
#include "engine/Engine.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Alerts.h"

namespace plimble {

DBManager& App::dbManager() { return module<DBManager>(); }

File DBManager::settingsFile() { return File::document(std::string{consts::dbName} + ".json"); }

File DBManager::profilesFile() { return File::document("character.json"); }

void DBManager::loadGame() {
    const Storage& storage = app_.engine().storage();
    const SavedFile settings = readSavedFile(storage, settingsFile());
    decode<SavedSettings>(settings.content, app_.state());
    // Takes its value from the state, so it has to follow the decode above.
    app_.consts().setDyslexicFont(app_.state().useDyslexicFont);
    app_.i10l().Load(settings.content);
    app_.user().Load(settings.content);

    // Older versions kept the profiles in the settings file.
    const SavedFile profiles = readSavedFile(storage, profilesFile());
    // A profiles file that is missing or held no JSON object lacks this key too, so the settings
    // content is used then as well.
    const bool ownFile = static_cast<bool>(profiles.content[ProfilesFile::kCurrentIdKey]);
    app_.character().Load(ownFile ? profiles.content : settings.content);
    keepSettings_ = settings.unreadable;
    keepProfiles_ = profiles.unreadable;
    // Set after the Load calls, so a save that one of them asked for would have written nothing
    // half loaded.
    loaded_ = true;

    std::vector<File> unreadable;
    if (keepSettings_) unreadable.push_back(settingsFile());
    if (keepProfiles_) unreadable.push_back(profilesFile());
    if (!unreadable.empty()) warnOfUnreadable(unreadable);
}

void DBManager::warnOfUnreadable(const std::vector<File>& files) const {
    std::string names;
    for (const File& file : files) names += (names.empty() ? "" : " and ") + app_.engine().storage().absolutePath(file);
    app_.engine().alerts().show(
        {"Can't Read Saved Files",
         "Plimble cannot read " + names + ". It is left as it is, and nothing is saved over it until it can be read."});
}

void DBManager::saveGame() {
    if (!loaded_) return;
    // The two files are guarded separately: unreadable settings do not stop the profiles from
    // being saved. The language and the user add their members to the object that the state began,
    // and all of it goes out in one write.
    if (!keepSettings_) {
        Json settings = encode<SavedSettings>(app_.state());
        app_.i10l().Save(settings);
        app_.user().Save(settings);
        saveFileContent(app_.engine().storage(), settings, settingsFile());
    }
    saveCharacter();
}

void DBManager::saveCharacter() {
    // Repeats the `loaded_` test because this is also called without saveGame.
    if (loaded_ && !keepProfiles_) saveFileContent(app_.engine().storage(), app_.character().Save(), profilesFile());
}

std::vector<File> DBManager::getAsAttachment() {
    // Saving first brings the files up to date with the running app. A file marked unreadable is
    // skipped by the save but still named here.
    saveGame();
    return {settingsFile(), profilesFile()};
}

}  // namespace plimble
