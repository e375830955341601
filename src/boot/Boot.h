#pragma once

#include <memory>

#include "app/App.h"
#include "engine/EngineOptions.h"

namespace plimble {

/// Makes the engine and the app, and shows the splash. Without `resources` it takes the content that was built beside
/// the program. Throws, with one line for the user, when the app cannot run.
std::unique_ptr<App> launch(EngineOptions engineOptions, LaunchOptions launchOptions);

/// Takes the app from its splash to its main screen.
class Boot {
public:
    explicit Boot(App& app);

    /// The saved files are loaded and the splash has gone.
    bool started() const { return !splash_; }

private:
    void showSplash();
    void start();
    void fadeSplash();

    App& app_;
    Ref<Group> splash_;
    Task splashFade_;
};

}  // namespace plimble
