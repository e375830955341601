#pragma once

namespace plimble {

class App;

namespace utilsUI {

/// Asks for a rating on every tenth play, at most once a run, until the user has agreed to give one.
void checkReview(App& app);

}  // namespace utilsUI
}  // namespace plimble
