/*
 * Picks the pack zone in play, numbered from 1; even with no zones it gives 1, so callers must
 * check for an empty list before indexing.
 */
#include "activities/words/lib/WordPacks.h"

#include "app/App.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"

namespace plimble::wordPacks {

int currentZone(App& app, std::size_t zones) {
    const int number = app.character().currentGameZone().number;
    return number >= 1 && static_cast<std::size_t>(number) <= zones ? number : 1;
}

Json packLevels(App& app) { return app.packManager().readPackFile()["levels"]; }

}  // namespace plimble::wordPacks
