/*
 * Tests whether the documents folder is there as a folder and shows an alert if not. It creates
 * nothing; the caller decides what follows.
 */
#include "app/saves/Folders.h"

#include "engine/Engine.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Alerts.h"

namespace plimble {

bool checkDocumentsFolder(Engine& engine) {
    if (engine.storage().isFolder(File::document())) return true;
    engine.alerts().show({"Can't Create Directories",
                          "This device does not allow to create sub directories under the documents folder."});
    return false;
}

}  // namespace plimble
