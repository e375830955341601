#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "boot/Tables.h"

namespace plimble {

void addScenes(App& app) { [[maybe_unused]] Navigation& screens = app.navigation(); }

}  // namespace plimble
