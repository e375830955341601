/*
 * Draws one server at random from each of two lists and measures the screen, once, when the state
 * is first asked for.
 */
#include "app/AppState.h"

#include "app/App.h"
#include "app/consts/Consts.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace plimble {

AppState& App::state() { return module<AppState>(); }

AppState::AppState(App& app)
    : remotePacksPath(app.random().pick(app.consts().remotePackServers)),
      remoteDailyPath(app.random().pick(app.consts().remoteDailyServers)) {
    const Bounds window = app.engine().screen().visible();
    // The safe area starts out equal to the whole visible window.
    setScreen(window, window);
}

}  // namespace plimble
