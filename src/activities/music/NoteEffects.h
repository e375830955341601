#pragma once

#include <span>

#include "engine/display/Node.h"

namespace plimble {
class App;
class TrackedScene;
}  // namespace plimble

namespace plimble::music {

/// Adds the four note emitters, "note1" to "note4", to the app's effects where they are not yet, for the rest of the
/// run. Both music activities play them.
void registerNoteEffects(App& app);

/// Notes blown out of each speaker for a moment and a half, into the scene's view.
void blowNotes(App& app, TrackedScene& scene, std::span<const Ref<>> speakers);

}  // namespace plimble::music
