/*
 * Applies one stop mode to a scene's own tasks and then to its emitters, which are reached through
 * the list that the scene keeps.
 */
#include "toolkit/SceneTasks.h"

#include "app/TrackedScene.h"
#include "engine/display/Emitter.h"

namespace plimble {
namespace {

void removeAll(std::vector<Ref<>>& objects) {
    // The list is emptied first, so a removal that changes it cannot upset the loop.
    for (const Ref<>& object : std::exchange(objects, {})) object->remove();
}

}  // namespace

void utils::stopTransitionsAndTimers(TrackedScene& scene, StopMode mode) {
    removeAll(scene.animatedTexts);
    switch (mode) {
        case StopMode::Cancel:
            scene.cancelAll();
            // Only this mode empties the list; after a pause it must still hold the emitters that
            // `Resume` starts.
            removeAll(scene.emitters);
            break;
        case StopMode::Pause:
            scene.pauseAll();
            for (const Ref<>& emitter : scene.emitters) emitter.as<Emitter>()->pause();
            break;
        case StopMode::Resume:
            scene.resumeAll();
            for (const Ref<>& emitter : scene.emitters) emitter.as<Emitter>()->start();
            break;
    }
}

}  // namespace plimble
