#include "app/Navigation.h"
#include "app/consts/SceneNames.h"
#include "boot/Tables.h"

namespace plimble {

void addActivities(App& app) { [[maybe_unused]] Navigation& standalone = app.navigation(); }

}  // namespace plimble
