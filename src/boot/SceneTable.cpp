#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "boot/Tables.h"
#include "play/host/ActivityHost.h"

namespace plimble {

void addScenes(App& app) {
    Navigation& screens = app.navigation();

    // Play.
    screens.addScene<ActivityHost>(consts::HostSceneName);
}

}  // namespace plimble
