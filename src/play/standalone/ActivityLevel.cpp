/*
 * Fetches the current level's record; levels count from 1 and the list from 0, so level 3 is entry
 * 2.
 */
#include "play/standalone/ActivityLevel.h"

#include "app/App.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"

namespace plimble {

Json packLevelRecord(App& app) {
    const int index = app.character().GetLevelIndex();
    if (index < 1) return {};
    return app.packManager().readPackFile()["levels"].at(static_cast<std::size_t>(index - 1));
}

}  // namespace plimble
