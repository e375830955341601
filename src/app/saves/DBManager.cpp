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

namespace plimble {

DBManager& App::dbManager() { return module<DBManager>(); }

File DBManager::settingsFile() { return File::document(std::string{consts::dbName} + ".json"); }

File DBManager::profilesFile() { return File::document("character.json"); }

void DBManager::loadGame() {
    const Storage& storage = app_.engine().storage();
    const Json settings = readSavedFile(storage, settingsFile());
    decode<SavedSettings>(settings, app_.state());
    app_.consts().setDyslexicFont(app_.state().useDyslexicFont);
    app_.i10l().Load(settings);
    app_.user().Load(settings);

    // Older versions kept the profiles in the settings file.
    const Json profiles = readSavedFile(storage, profilesFile());
    app_.character().Load(profiles[ProfilesFile::kCurrentIdKey] ? profiles : settings);
    loaded_ = true;
}

void DBManager::saveGame() {
    if (!loaded_) return;
    Json settings = encode<SavedSettings>(app_.state());
    app_.i10l().Save(settings);
    app_.user().Save(settings);
    saveFileContent(app_.engine().storage(), settings, settingsFile());
    saveCharacter();
}

void DBManager::saveCharacter() {
    if (loaded_) saveFileContent(app_.engine().storage(), app_.character().Save(), profilesFile());
}

std::vector<File> DBManager::getAsAttachment() {
    saveGame();
    return {settingsFile(), profilesFile()};
}

}  // namespace plimble
